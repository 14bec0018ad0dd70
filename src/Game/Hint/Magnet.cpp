/*
 * Slides the magnet out from its resting x by `reach` and, unless it is holding, back again after
 * a pause. Pull and a change in Hold both restart this one motion, so a newer call replaces a
 * slide under way.
 */
#include "Game/Hint/Magnet.h"

#include "Engine/Scene/Object.h"
#include "Engine/Tween/Tweens.h"

namespace Boltrix3D {

void Magnet::OnCreate() { restX_ = object().Require<UIRect>().AnchoredPosition().x; }

void Magnet::Pull() {
  object().SetLocalScale(kTugScale);
  ComeOut();
}

void Magnet::Hold(bool holding) {
  if (std::exchange(isHolding_, holding) != holding) ComeOut();
}

void Magnet::ComeOut() {
  auto& rect = object().Require<UIRect>();
  motion_.Kill();
  motion_ = Tween::Sequence(*this)
                .Then(Tweens::AnchoredMove(rect, Tweens::kX, restX_ + reach, 0.12f))
                .With(Tweens::Scale(object(), 1, 0.2f));
  if (!isHolding_)
    motion_ = motion_.ThenWait(0.45f).Then(Tweens::AnchoredMove(rect, Tweens::kX, restX_, 0.3f).Eased(Ease::InBack));
}

}  // namespace Boltrix3D
