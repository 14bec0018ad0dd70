#pragma once

#include "Engine/UI/PointerListener.h"
#include "Engine/UI/UIRect.h"

namespace Boltrix3D {

// Lets the player drag, fling and wheel a tall content up and down behind its object's rectangle. Pulled past an end,
// the content springs back.
class ScrollView : public Component, public PointerListener {
 public:
  Ref<UIRect> content;  // a child whose bottom is anchored to the view's
  Event<> changed;

 private:
  void OnAttach() override;
  void OnDisable() override { dragging_ = hovered_ = false; }
  void OnPointerEnter() override { hovered_ = true; }
  void OnPointerExit() override { hovered_ = false; }
  void OnPointerDown() override;
  void OnPointerHeld() override;
  void OnPointerUp() override { dragging_ = false; }
  void OnUpdate() override;

  float PointerHeight() const;
  // How far the content is past its nearer end; 0 in between.
  float Overshoot() const;
  void MoveBy(float distance);

  float lastPointerHeight_ = 0, velocity_ = 0;
  bool dragging_ = false, hovered_ = false;
};

}  // namespace Boltrix3D
