uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;

// The bias picks the sharper of two mip levels.
void main() { pixel = texture(picture, uv, -0.3) * color; }
