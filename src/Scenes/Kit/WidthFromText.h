#pragma once

#include <algorithm>

#include "Engine/UI/Label.h"

namespace Boltrix3D::Kit {

// Keeps a plate as wide as the text on it, however long that text is in the player's language.
class WidthFromText : public Component {
 public:
  WidthFromText(Label& text, float margin) : text_(text), margin_(margin) {}

 private:
  void OnAttach() override { rect_ = object().Require<UIRect>(); }
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override {
    const float width = std::max(text_->CurrentLayout().size.x + margin_, rect_->Size().y);
    if (width != rect_->Size().x) rect_->SetSize({width, rect_->Size().y});
  }

  Ref<Label> text_;
  Ref<UIRect> rect_;
  float margin_;
};

}  // namespace Boltrix3D::Kit
