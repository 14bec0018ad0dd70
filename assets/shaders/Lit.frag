// Glossy paint.
in vec3 normal;
in vec3 color;
flat in vec4 _Color;
out vec4 pixel;

const vec3 kToLight = vec3(-0.36, 0.56, -0.75);
const vec3 kHalfway = vec3(-0.30, 0.46, -0.836);

// Pure screen colours look harsh beside the art. This moves each corner of the colour cube to a toy paint; the boxes
// in assets/art/palettes.json are painted with the results.
vec3 Paint(vec3 c) {
  vec3 noBlue = mix(mix(vec3(0.08, 0.09, 0.18), vec3(0.96, 0.22, 0.26), c.r),
                    mix(vec3(0.25, 0.83, 0.30), vec3(1.00, 0.92, 0.12), c.r), c.g);
  vec3 blue = mix(mix(vec3(0.16, 0.46, 1.00), vec3(1.00, 0.15, 1.15), c.r),
                  mix(vec3(0.13, 0.85, 0.92), vec3(1.00, 1.00, 1.00), c.r), c.g);
  return mix(noBlue, blue, c.b);
}

void main() {
  vec3 n = normalize(normal);
  float key = clamp(dot(n, kToLight) * 0.55 + 0.55, 0.0, 1.0);
  vec3 light = mix(vec3(0.50, 0.50, 0.64), vec3(1.05), key);
  float gloss = pow(max(dot(n, kHalfway), 0.0), 36.0) * 0.42;
  pixel = vec4((Paint(_Color.rgb) * light + gloss * color.r) * color, 1.0) * _Color.a;
}
