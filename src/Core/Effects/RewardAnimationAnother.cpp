/*
 * Spills a handful of coins from the spawn point, each with one sequence that ends in a sound and
 * the coin's removal. The target is converted once into the spawn point's local space, which fits
 * every coin because they are all spawned as its children.
 */
#include "Core/Effects/RewardAnimationAnother.h"

#include "Core/SoundHandler.h"
#include "Engine/Runtime/Random.h"
#include "Engine/Tween/Tweens.h"

namespace Boltrix3D {

void RewardAnimationAnother::PlayParticleAnother() {
  const Vec2 target = coinSpawnTransform->ToLocal(coinTargetTransform->Position());
  StartRoutine(SpawnIcons(kCoinsInAHandful, coinImagePrefab, coinSpawnTransform,
                          [this, target](Object& icon) { SpillAndSwing(icon, target); }));
}

void RewardAnimationAnother::SpillAndSwing(Object& icon, Vec2 target) const {
  const Vec2 hover = Scatter(spread);
  // The control point lies 50 to 150 units above the midpoint: hover {0, 0} and target {200, 400}
  // give x 100 and y from 250 to 350.
  const Vec2 control = (hover + target) / 2.0f + Vec2(0, Random::Range(50, 150));
  const auto followCurve = [=, &icon](float t) {
    // A quadratic Bézier curve: t = 0 is the hover point, t = 1 the target, and t = 0.5 mixes a
    // quarter of each with half of the control point.
    icon.SetLocalPosition({glm::mix(glm::mix(hover, control, t), glm::mix(control, target, t), t), 0});
  };
  Tween::Sequence(icon)
      .On(Clock::Real)
      .ThenWait(0.2f)
      .Then(Tweens::LocalMove(icon, {hover, 0}, 0.2f))
      .With(Tweens::Scale(icon, 1.1f, 0.4f).Eased(Ease::OutBack))
      .Then(Tweens::Scale(icon, 0.8f, 0.2f))
      .ThenWait(0.3f)
      .Then(Tweens::Value(icon, 0, 1, 0.3f, followCurve).Eased(moveEase))
      .OnComplete([&icon] {
        SoundHandler::Instance->PlaySound(SoundType::CollectReward);
        icon.Destroy();
      });
}

}  // namespace Boltrix3D
