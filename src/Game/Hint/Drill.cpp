/*
 * Plays the drill's appearance as a single sequence, started on enabling: the tool slides in while
 * growing, shakes as chips fly, then stops them with a puff of smoke and shrinks away.
 */
#include "Game/Hint/Drill.h"

#include "Engine/Scene/Object.h"
#include "Engine/Tween/Tweens.h"

namespace Boltrix3D {

void Drill::OnEnable() {
  const Vec3 atWork = tool->LocalPosition(), withdrawn = atWork + Vec3(0.5f, 0.5f, 0);
  tool->SetLocalPosition(withdrawn);
  tool->SetLocalScale(0);
  // The boring ends 0.22 + 1.1 = 1.32 seconds in, within kSeconds.
  Tween::Sequence(*tool)
      .Then(Tweens::LocalMove(*tool, atWork, 0.22f).Eased(Ease::InQuad))
      .With(Tweens::Scale(*tool, 1, 0.18f).Eased(Ease::OutBack))
      .ThenCall([chips = chips] { chips->Play(); })
      .Then(Tweens::ShakePosition(*tool, {{0.07f, 0.07f, 0}, 40, 40}, 1.1f))
      .ThenCall([self = Ref(this)] {
        if (self) self->StopParticle();
      })
      .Then(Tweens::LocalMove(*tool, withdrawn, 0.25f))
      .With(Tweens::Scale(*tool, 0, 0.25f).Eased(Ease::InBack))
      .OnComplete([tool = tool] { tool->SetActive(false); });
}

void Drill::StopParticle() {
  chips->StopEmitting();
  smokeParticle->Play();
}

}  // namespace Boltrix3D
