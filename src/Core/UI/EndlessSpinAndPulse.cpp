/*
 * Runs two endless tweens while enabled, a linear turn and a scale between 1 and 0.9.
 */
#include "Core/UI/EndlessSpinAndPulse.h"

#include "Engine/Tween/Tweens.h"

namespace Boltrix3D {

void EndlessSpinAndPulse::OnEnable() {
  spin_ = Tweens::Spin(object(), 360, static_cast<float>(rotationSpeed)).Eased(Ease::Linear).Looped();
  pulse_ = Tweens::Value(object(), 1, 0.9f, static_cast<float>(scaleSpeed),
                         [&target = object()](float scale) { target.SetLocalScale(scale); })
               .Eased(Ease::InOutSine)
               .BackAndForth();
}

void EndlessSpinAndPulse::OnDisable() {
  spin_.Kill();
  pulse_.Kill();
  // With both tweens dead, nothing overwrites this pose: size 1 and no turn, whatever the object
  // had before.
  object().SetLocalScale(1);
  object().SetLocalRotation(kNoRotation);
}

}  // namespace Boltrix3D
