#pragma once

#include "Engine/Scene/Object.h"
#include "Engine/Tween/Tweens.h"

namespace Boltrix3D::Kit {

// Springs its object up to full size whenever it is shown, also while an ad or a pause holds the game's clock.
class PopIn : public Component {
 public:
  explicit PopIn(float fromScale = 0.7f, float delay = 0) : fromScale_(fromScale), delay_(delay) {}

 private:
  void OnEnable() override {
    object().SetLocalScale(fromScale_);
    tween_ = Tweens::Scale(object(), 1.0f, 0.35f).Eased(Ease::OutBack).Delayed(delay_).On(Clock::Real);
  }
  void OnDisable() override { tween_.Kill(); }

  float fromScale_, delay_;
  Tween tween_;
};

}  // namespace Boltrix3D::Kit
