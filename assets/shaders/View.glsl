// Put in front of every vertex shader.
uniform vec3 viewScale, viewOffset;

vec4 ToClip(vec3 worldPoint) { return vec4(worldPoint * viewScale + viewOffset, 1.0); }
