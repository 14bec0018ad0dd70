#pragma once

#include "Engine/UI/Canvas.h"

namespace Boltrix3D {

// Makes its object's rectangle stop the pointer. Of those under the pointer, the one drawn last takes it.
class HitArea : public Component {
 public:
  Vec2 margin{0};      // reaches this far beyond the rectangle, to make a small control easy to hit
  bool modal = false;  // its object is a pop-up: the area is the whole screen, however small the pop-up still is

  // The topmost at a screen point, or null.
  static HitArea* At(Vec2 screenPoint);

  bool BelongsToPopup() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  bool Contains(Vec2 screenPoint, const Canvas& canvas) const;
};

}  // namespace Boltrix3D
