#pragma once

#include "Core/Effects/RewardAnimationAnother.h"

namespace Boltrix3D {

// The shop page, which offers coins for an ad.
class ShopPanel : public Component {
 public:
  Ref<Object> watchAdOffer;
  Ref<RewardAnimationAnother> rewardAnimation;

  void OnClick_WatchAdToGetCoinBtn();

 private:
  void OnEnable() override;
  void PlayCoinCollectAnimation() { rewardAnimation->PlayParticleAnother(); }
};

}  // namespace Boltrix3D
