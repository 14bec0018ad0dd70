#pragma once

#include "Engine/UI/Button.h"
#include "Menu/DailyReward/DailyBonusDayView.h"
#include "Menu/DailyReward/DailyReward.h"
#include "Menu/DailyReward/LoginStreak.h"

namespace Boltrix3D {

// The seven-day login reward: one claim a day, plain or doubled by an ad.
class DailyRewardPanel : public Component {
 public:
  Ref<Button> collectBtn, collect2xButton;
  std::vector<Ref<DailyBonusDayView>> dailyBonusDayViews;  // one for each row of the table
  Ref<RewardRow> successPanelMiddleRewardImageContainer;
  Color claimedColor;  // of the buttons
  std::vector<DailyReward> dailyRewards;
  // Outlives the panel, which leaves under the ad, and pays the doubled claim once the ad has gone.
  Ref<Component> doubleClaimRunner;

  void OnCollect();
  void OnCollect2x();
  void OnClick_GetItButton();
  void OnClick_ClosePanelButton();

 private:
  void OnEnable() override;
  void Give2XReward();
  void CollectReward(int multiplier);
  void SetClaimable(bool claimable) const;
  void Refresh() const;

  LoginStreak streak_;
  bool doubling_ = false;  // an ad has paid, and the doubled claim is on its way
};

}  // namespace Boltrix3D
