#include "Engine/Text/TextLayout.h"

namespace Boltrix3D {

namespace {

constexpr float kLineHeight = 1.22f;

using Text = std::u32string_view;

float WidthOf(Text text) {
  float width = 0;
  for (const char32_t character : text) width += Font::Get().GlyphOf(character).advance;
  return width;
}

Text Trimmed(Text text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

// Cuts the next line off `rest`: up to a line break, or to the last blank that keeps it within `width` ems.
Text TakeLine(Text& rest, float width) {
  std::size_t end = std::min(rest.find('\n'), rest.size());
  while (WidthOf(Trimmed(rest.substr(0, end))) > width) {
    const std::size_t blank = rest.substr(0, end).rfind(' ');
    if (blank == Text::npos || blank == 0) break;
    end = blank;
  }
  const Text line = Trimmed(rest.substr(0, end));
  rest.remove_prefix(std::min(end + 1, rest.size()));
  return line;
}

// In ems.
Vec2 Measure(Text text, float wrapWidth) {
  Vec2 size(0, 1 - kLineHeight);
  while (!text.empty()) size = {std::max(size.x, WidthOf(TakeLine(text, wrapWidth))), size.y + kLineHeight};
  return size;
}

// The narrowest width, in ems, that sets the text in as few lines as `width` does: there its lines come out of much the
// same length, rather than a full one and a word or two alone on the next.
float BalancedWidth(Text text, float width) {
  const float height = Measure(text, width).y;
  for (float tooNarrow = 0; width - tooNarrow > 0.01f;) {
    const float middle = (tooNarrow + width) / 2;
    (Measure(text, middle).y > height ? tooNarrow : width) = middle;
  }
  return width;
}

}  // namespace

void TextLayout::Set(const std::u32string& text, const Request& request) {
  const Vec2 room = request.box.Size();
  const auto wrapWidth = [&] { return request.wrap ? room.x / fontSize : std::numeric_limits<float>::max(); };
  for (fontSize = request.fontSize;; fontSize *= 0.96f) {
    size = Measure(text, wrapWidth()) * fontSize;
    overflows = size.x > room.x || size.y > room.y;
    if (!overflows || fontSize <= request.fontSize * kSmallestShrink) break;
  }
  float lineWidth = wrapWidth();
  if (request.wrap && request.balance) {
    lineWidth = BalancedWidth(text, lineWidth);
    size.x = Measure(text, lineWidth).x * fontSize;
  }

  // Room for the longest that a counter or a clock grows to, so that it allocates only when it is first laid out.
  constexpr std::size_t kShortText = 16;
  glyphs.clear();
  glyphs.reserve(std::max(text.size(), kShortText));
  const float leftShare = request.align == TextAlign::Centre ? 0.5f : 0;
  float baseline = request.box.Centre().y + size.y / 2 - (1 + Font::kCapHeight) / 2 * fontSize;
  for (Text rest = text; !rest.empty(); baseline -= kLineHeight * fontSize) {
    const Text line = TakeLine(rest, lineWidth);
    Vec2 pen(request.box.min.x + (room.x - WidthOf(line) * fontSize) * leftShare, baseline);
    for (const char32_t character : line) {
      const Glyph& glyph = Font::Get().GlyphOf(character);
      if (glyph.quad.Size().x > 0)
        glyphs.push_back({{pen + glyph.quad.min * fontSize, pen + glyph.quad.max * fontSize}, glyph.uv});
      pen.x += glyph.advance * fontSize;
    }
  }
}

}  // namespace Boltrix3D
