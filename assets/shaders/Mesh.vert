layout(location = 0) in vec3 position;
layout(location = 1) in vec3 cornerNormal;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in float piece;
out vec3 normal;
out vec3 color;
flat out vec4 _Color;

struct Placement {
  mat3x4 rows;
  vec4 color;
};
layout(std140) uniform Placements { Placement placements[256]; };

void main() {
  Placement placement = placements[int(piece) + gl_InstanceID];
  gl_Position = ToClip(vec4(position, 1.0) * placement.rows);
  normal = vec4(cornerNormal, 0.0) * placement.rows;
  color = cornerColor.rgb;
  _Color = placement.color;
}
