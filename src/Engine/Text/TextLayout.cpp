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

// The narrowest width, up to `widest` ems, that breaks the text into no more lines than `widest` does, so that its
// lines come out about even and no word is left alone on the last.
float EvenWrapWidth(Text text, float widest) {
  const auto lineCount = [text](float width) {
    int count = 0;
    for (Text rest = text; !rest.empty(); ++count) TakeLine(rest, width);
    return count;
  };
  const int lines = lineCount(widest);
  if (lines < 2) return widest;
  float narrow = widest / static_cast<float>(lines) * 0.5f, wide = widest;
  for (int step = 0; step < 12; ++step)
    if (const float middle = (narrow + wide) / 2; lineCount(middle) <= lines)
      wide = middle;
    else
      narrow = middle;
  return wide;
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
  const float lineWidth = request.wrap ? EvenWrapWidth(text, wrapWidth()) : wrapWidth();
  if (request.wrap) size = Measure(text, lineWidth) * fontSize;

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
