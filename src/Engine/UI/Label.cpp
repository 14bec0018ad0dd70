/*
 * Draws text from a layout that is made again only when the text or something it depends on has
 * changed. SetText just forgets what the layout was made for; CurrentLayout, which Paint calls,
 * does the work when it is next needed.
 */
#include "Engine/UI/Label.h"

#include "Engine/Render/Painter.h"
#include "Engine/Text/Utf8.h"

namespace Boltrix3D {

namespace {

// In ems.
constexpr float kOutlineWidth = 0.105f, kOutlineDrop = 0.035f;

// The distance value that lies `ems` outside a letter.
float EdgeAt(float ems) { return 0.5f - ems / (2 * Font::kSpread); }

}  // namespace

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  laidOutFor_.reset();
}

const TextLayout& Label::CurrentLayout() {
  const TextLayout::Request request{rect_->LocalRect(), fontSize, align, wrap, balance};
  // Stores the new request while comparing the old one. After SetText the old one is empty, which
  // equals no request, so the text is laid out again even in an unchanged rectangle.
  if (std::exchange(laidOutFor_, request) != request) {
    DecodeUtf8(text_, decoded_);
    layout_.Set(decoded_, request);
  }
  return layout_;
}

void Label::Paint(Painter& painter) {
  const TextLayout& layout = CurrentLayout();
  if (layout.glyphs.empty() || color.a <= 0) return;
  painter.BeginShape({QuadStyle::Fill::Text}, sortingOrder);

  // All outlines first, or one would cut into the letter before it.
  if (outlineColor.a > 0) {
    // Multiplied by the letters' alpha, so that the outline fades along with them.
    const Color outline = outlineColor.WithAlpha(outlineColor.a * color.a);
    const Vec2 drop(0, kOutlineDrop * layout.fontSize);
    for (const auto& [quad, uv] : layout.glyphs)
      painter.AddQuad({quad.min - drop, quad.max - drop}, uv, {outline, outline}, EdgeAt(kOutlineWidth - thinning));
  }
  for (const auto& [quad, uv] : layout.glyphs) painter.AddQuad(quad, uv, {color, BottomColor()}, EdgeAt(-thinning));
}

}  // namespace Boltrix3D
