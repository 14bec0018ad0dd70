/*
 * Runs one hammer blow each time the component is enabled, as a sequence that calls
 * OnHammerHitDone at the moment of impact for the sound, the vibration and the crack.
 */
#include "Game/Hint/Hammer.h"

#include "Core/SoundHandler.h"
#include "Engine/Render/AlphaGroup.h"
#include "Engine/Tween/Tweens.h"

namespace Boltrix3D {

void hammer::OnEnable() {
  CrackEffect->SetActive(false);
  const auto turnTo = [this](float degrees, float seconds) {
    return Tweens::LocalRotate(*grip, TurnAbout(kForward, degrees), seconds);
  };
  grip->SetLocalRotation(TurnAbout(kForward, -25));
  grip->SetLocalScale(0);
  // The blow lands after 0.4 + 0.12 = 0.52 seconds, and the hammer is gone at 0.79, just inside
  // kStrikeSeconds.
  swing_ = Tween::Sequence(*this)
               .Then(turnTo(-60, 0.4f))
               .With(Tweens::Scale(*grip, 1, 0.2f).Eased(Ease::OutBack))
               .Then(turnTo(0, 0.12f).Eased(Ease::InCubic))
               .ThenCall([this] { OnHammerHitDone(); })
               .Then(turnTo(-22, 0.15f))
               .Then(Tweens::Scale(*grip, 0, 0.12f).Eased(Ease::InBack));
}

void hammer::OnHammerHitDone() {
  SoundHandler::Instance->PlaySound(SoundType::HammerHit);
  SoundHandler::Instance->TriggerVibrationPeek();

  // The crack fades as the part goes, or it would hang in the air.
  auto& opacity = *Ref(CrackEffect->GetInChildren<AlphaGroup>());
  // A fade left from an earlier blow would go on pulling the opacity down, so it is ended before
  // the crack is made opaque again.
  Tween::KillAll(opacity.object());
  opacity.alpha = 1;
  Tweens::Fade(opacity, 0, 0.1f).Delayed(0.25f);
  CrackEffect->SetActive(true);
}

}  // namespace Boltrix3D
