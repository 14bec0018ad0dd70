#pragma once

#include "Engine/Render/Graphic.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/UIRect.h"

namespace Boltrix3D {

// A sprite, or without one a plain colour, over its object's rectangle.
class Image : public Graphic {
 public:
  explicit Image(Sprite shown = {}) : sprite(std::move(shown)) {}

  Sprite sprite;
  bool stretch = false;       // otherwise a sprite without borders keeps its proportions
  float borderScale = 1;      // of a sliced sprite
  float fillAmount = 1;       // the share shown, from the left; a sliced sprite keeps both its ends
  bool fillsUpwards = false;  // from the bottom instead

  UIRect& rect() const { return *rect_; }

 private:
  void OnAttach() override { rect_ = object().Require<UIRect>(); }
  void Paint(Painter& painter) override;

  Ref<UIRect> rect_;
};

}  // namespace Boltrix3D
