// Soft blobs add up in the mask. Cutting it at one level joins those that are close into a single body.
uniform sampler2D _LiquidTex;
in vec2 uv;
in vec4 color;
out vec4 pixel;

void main() {
  float depth = texture(_LiquidTex, uv).a;
  if (depth < 0.4) discard;
  float rim = 1.0 - smoothstep(0.5, 0.62, depth);
  pixel = mix(color, vec4(mix(color.rgb / color.a, vec3(1.0), 0.55), 1.0), rim) * smoothstep(0.4, 0.46, depth);
}
