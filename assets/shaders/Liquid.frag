// Soft blobs add up in the mask. Cutting it at one level joins those that are close into a single body.
uniform sampler2D _LiquidTex;
in vec2 uv;
in vec4 color;
out vec4 pixel;

const vec2 kToLight = vec2(-0.004, 0.005);

void main() {
  float depth = texture(_LiquidTex, uv).a;
  if (depth < 0.4) discard;
  vec3 paint = color.rgb / color.a;
  float rim = 1.0 - smoothstep(0.5, 0.9, depth);
  float gloss = smoothstep(0.15, 0.6, depth - texture(_LiquidTex, uv + kToLight).a);
  vec4 body = mix(color, vec4(paint, 1.0), rim);
  pixel = mix(body, vec4(1.0), 0.55 * gloss) * smoothstep(0.4, 0.48, depth);
}
