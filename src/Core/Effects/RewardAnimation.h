#pragma once

#include "Core/Effects/RewardFlight.h"
#include "Core/Enums.h"

namespace Boltrix3D {

// Icons pop up around the spawn point, fly straight to the coin counter and vanish there with a bump.
// They pop up and fly on real time.
class RewardAnimation : public RewardFlight {
 public:
  static inline Ref<RewardAnimation> Instance;  // the one created last

  void PlayParticle() { PlayRewardAnimation(kCoinsInAHandful, HintType::Coins); }
  void PlayRewardAnimation(int count, HintType rewardType);

 private:
  void OnCreate() override { Instance = this; }
  // Null for whatever is paid in coins.
  const Template* HintIcon(HintType type) const;
};

}  // namespace Boltrix3D
