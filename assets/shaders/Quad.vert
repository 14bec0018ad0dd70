layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in float cornerEdge;
out vec2 uv;
out vec4 color;
flat out float edge;

void main() {
  gl_Position = ToClip(position);
  uv = cornerUv;
  color = cornerColor;
  edge = cornerEdge;
}
