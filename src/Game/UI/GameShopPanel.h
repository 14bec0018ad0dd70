#pragma once

#include "Engine/Scene/Object.h"

namespace Boltrix3D {

class RewardAnimation;

// The game scene's shop, with its offer of coins for an ad.
class GameShopPanel : public Component {
 public:
  Ref<Object> watchAdOffer;
  Ref<Object> noOfferNote;  // takes the offer's place while ads are off
  Ref<RewardAnimation> rewardAnimation;

  void OnClick_WatchAdToGetCoinBtn();
  void PlayCoinCollectAnimation();

 private:
  void OnEnable() override;
};

}  // namespace Boltrix3D
