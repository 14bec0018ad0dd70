#include "Core/UI/PopupExit.h"

#include "Engine/Scene/Object.h"
#include "Engine/Tween/Tweens.h"

namespace Boltrix3D {

void PopupExit::OnEnable() {
  if (!exit_.IsPlaying()) return;
  exit_.Kill();
  Settle();
}

void PopupExit::OnDisable() {
  Object& panel = object();
  // An entrance still under way would fight the exit for the scale.
  Tween::KillAll(panel);
  const Vec3 from = panel.LocalScale();
  exit_ = Tweens::Value(*this, 0, 1, kSeconds,
                        [this, &panel, from](float gone) {
                          // Solid at first, so that it reads as shrinking rather than dissolving.
                          alpha_ = 1 - gone * gone;
                          panel.SetLocalScale(from * (1 - kShrink * gone));
                        })
              .Eased(Ease::Linear)
              .On(Clock::Real)
              .OnComplete([this] { Settle(); });
}

void PopupExit::Settle() {
  alpha_ = 1;
  object().SetLocalScale(1);
}

}  // namespace Boltrix3D
