#pragma once

#include <vector>

#include "Engine/Tween/Tween.h"
#include "Engine/UI/UIRect.h"
#include "Game/UI/ReviveOffer.h"

namespace Boltrix3D {

// Offers to go on with a lost level, for coins or for an ad.
class GameRevivePanel : public ReviveOffer {
 public:
  Ref<Object> gameLosePanel;
  int _reviveCoins = 190;
  std::vector<Ref<UIRect>> dots;  // they bounce about y = 0
  float moveUpAmount = 30, moveDuration = 0.2f, delayBetweenDots = 0.1f;

  void OnClick_ReviveUsingCoinBtn();
  void CloseBtn();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine BounceDots();

  std::vector<Tween> bounces_;
};

}  // namespace Boltrix3D
