// Unlit.
in vec3 color;
flat in vec4 _Color;
out vec4 pixel;

void main() { pixel = vec4(color * _Color.rgb, 1.0) * _Color.a; }
