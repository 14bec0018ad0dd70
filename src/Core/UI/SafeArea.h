#pragma once

#include "Engine/UI/UIRect.h"

namespace Boltrix3D {

// Keeps its object's rectangle clear of notches and rounded corners, also after a rotation or a resize.
class SafeArea : public Component {
 public:
  // The part of the screen that `safeArea` covers, both in pixels.
  static Anchors AnchorsFor(Rect safeArea, Vec2 screenSize);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Apply();

  Ref<UIRect> rectTransform;
  Rect lastSafeArea;
  Vec2 lastScreenSize{0};
};

}  // namespace Boltrix3D
