#pragma once

#include "Engine/Render/Graphic.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/UIRect.h"

namespace Boltrix3D {

// A text in its object's rectangle. It shrinks to fit.
class Label : public Graphic {
 public:
  float fontSize = 48;
  TextAlign align = TextAlign::Centre;
  bool wrap = false;
  bool balance = false;         // even lines, when it wraps
  Color outlineColor = kClear;  // the outline is heavier below, like a shadow
  float thinning = 0;           // ems taken off each edge of the strokes, for running text

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);

  UIRect& rect() const { return *rect_; }
  // How the text is set at present.
  const TextLayout& CurrentLayout();

 private:
  void OnAttach() override { rect_ = object().Require<UIRect>(); }
  void Paint(Painter& painter) override;

  Ref<UIRect> rect_;
  std::string text_;
  std::u32string decoded_;  // kept, so that a counter that changes every second allocates nothing
  TextLayout layout_;
  std::optional<TextLayout::Request> laidOutFor_;
};

}  // namespace Boltrix3D
