#pragma once

#include "Engine/UI/ScrollView.h"

namespace Boltrix3D {

// Keeps a scroll view from being pulled past its start: the level path only leads on.
class UpwardScrollOnly : public Component {
 public:
  Ref<ScrollView> scrollRect;  // by default, that of its own object

 private:
  void OnCreate() override {
    if (!scrollRect) scrollRect = object().Require<ScrollView>();
  }
  void OnStart() override {
    maxY = scrollRect->content->AnchoredPosition().y;
    scrollRect->changed.Subscribe(*this, &UpwardScrollOnly::HoldBack);
  }
  void HoldBack() {
    const Vec2 position = scrollRect->content->AnchoredPosition();
    if (position.y > maxY) scrollRect->content->SetAnchoredPosition({position.x, maxY});
  }

  float maxY = 0;
};

}  // namespace Boltrix3D
