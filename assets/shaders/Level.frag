// Matt toy plastic: a warm key light from the upper left, and blue sky in the shadows.
in vec3 normal;
in vec3 color;
flat in vec4 _Color;
out vec4 pixel;

const vec3 kToLight = vec3(-0.40, 0.66, -0.636);
const vec3 kHalfway = vec3(-0.236, 0.394, -0.888);

void main() {
  vec3 n = normalize(normal);
  float key = clamp(dot(n, kToLight) * 0.66 + 0.56, 0.0, 1.0);
  vec3 light = mix(vec3(0.60, 0.61, 0.78), vec3(1.05, 1.03, 1.0), key);
  float sheen = max(dot(n, kHalfway), 0.0);
  sheen *= sheen, sheen *= sheen, sheen *= sheen, sheen *= sheen;
  pixel = vec4(color * _Color.rgb * light + sheen * sheen * 0.10, 1.0) * _Color.a;
}
