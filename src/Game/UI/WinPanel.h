#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Curve.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"

namespace Boltrix3D {

class RewardAnimation;

// What the win panels of both modes do: pay the level's coins once, plain or multiplied for an ad, and move on.
class WinPanel : public Component {
 public:
  static constexpr int DEFAULT_COIN_VALUE = 15;

  struct MultiplierObj {
    Ref<UIRect> rectTransform;  // its first child is the highlight
    int multiplierValue = 1;
  };

  bool isLogEnable = true;
  Ref<Object> multiplierPanel;
  Ref<Button> watchAdClaimBtn, claimBtn;
  Ref<Label> coinMultiplierText;
  Ref<Label> rewardText;  // the plain reward, and then what was paid
  Ref<Object> paidMark;   // takes the place of the buttons
  Ref<UIRect> indicator;
  std::vector<MultiplierObj> multiplierButtons;  // at least three
  float moveInterval = 0.2f;
  Curve speedCurve{{{0, 1}}};  // the indicator's speed along the bar
  Ref<RewardAnimation> rewardAnimation;

  void OnClick_ClaimBtn();
  void OnClick_WatchAdClaimBtn();
  void GiveWatchAdReward();

 protected:
  void OnEnable() override;

  virtual std::string NextScene() const = 0;
  virtual Clock IndicatorClock() const { return Clock::Game; }
  // The coins are in the wallet.
  virtual void OnPaid() {}

 private:
  static constexpr int kFirstSlot = 2;

  void OnDisable() override;
  void OnUpdate() override;

  Routine StartIndicatorAndPulse();
  Vec3 IndicatorPlace() const;  // over the current slot
  void MoveIndicator();
  void ShowCurrentSlot();
  int Multiplier() const { return multiplierButtons[_currentIndex].multiplierValue; }
  void HideClaims() const;
  // False if the win was paid before.
  bool Pay(int coins);
  Routine RestartGameToLoadNextLevel();

  int _currentIndex = kFirstSlot, _direction = 1;
  bool _isMoving = false;
  float _moveTimer = 0;
  Tween _buttonScaleSequence;
  bool slotChosen_ = false, paid_ = false;
};

}  // namespace Boltrix3D
