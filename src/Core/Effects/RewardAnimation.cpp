/*
 * Picks the icon for a reward, spawns copies of it and starts a chain of tweens on each.
 * PopUpAndFly grows the icon and moves it to the target, then Collect bumps, shrinks and hides it
 * with a sound. Each stage starts in the completion callback of the one before.
 */
#include "Core/Effects/RewardAnimation.h"

#include "Core/SoundHandler.h"
#include "Engine/Tween/Tweens.h"

namespace Boltrix3D {

namespace {

// Sets no clock of its own, unlike the two tweens that lead here.
void Collect(Object& icon) {
  Tween::Sequence(icon)
      .Then(Tweens::Scale(icon, 1.2f, 0.2f).Eased(Ease::OutBack))
      .Then(Tweens::Scale(icon, 0, 0.2f))
      .OnComplete([&icon] {
        SoundHandler::Instance->PlaySound(SoundType::CollectReward);
        icon.SetActive(false);
      });
}

void PopUpAndFly(Object& icon, Ref<Object> target) {
  Tweens::Scale(icon, 1.1f, 0.4f).Eased(Ease::OutBack).Delayed(0.2f).On(Clock::Real).OnComplete([&icon, target] {
    // The target's position is read when the flight starts, 0.6 s after the launch, so a target
    // that has moved by then is still hit.
    Tweens::Move(icon, target->Position(), 0.3f).On(Clock::Real).OnComplete([&icon] { Collect(icon); });
  });
}

}  // namespace

void RewardAnimation::PlayRewardAnimation(int count, HintType rewardType) {
  const Template* hintIcon = HintIcon(rewardType);
  // A single hint icon sits exactly at its parent's origin. Coins, and two or more hints, scatter
  // by up to `spread`.
  const float reach = hintIcon && count < 2 ? 0 : spread;
  StartRoutine(SpawnIcons(count, hintIcon ? *hintIcon : coinImagePrefab, coinSpawnTransform->Parent(),
                          [this, reach](Object& icon) {
                            icon.SetLocalPosition({Scatter(reach), 0});
                            PopUpAndFly(icon, coinTargetTransform);
                          }));
}

const Template* RewardAnimation::HintIcon(HintType type) const {
  switch (type) {
    case HintType::AddHoleHint: return &addHoleHintImagePrefab;
    case HintType::MagnetHint: return &magnetHintImagePrefab;
    case HintType::AddBucketHint:
    case HintType::HammerHint: return &shuffleHintImagePrefab;
    // Coins, None and BucketHint end here, and the caller then uses the coin picture.
    default: return nullptr;
  }
}

}  // namespace Boltrix3D
