uniform sampler2D distances;
in vec2 uv;
in vec4 color;
flat in float edge;
out vec4 pixel;

// The field changes by this much over one unit of uv: 2048 texels, 12 of them to each half of its range.
const float kSlope = 2048.0 / 24.0;

void main() {
  float perPixel = length(dFdx(uv)) * kSlope;
  pixel = color * clamp((texture(distances, uv).r - edge) / perPixel + 0.5, 0.0, 1.0);
}
