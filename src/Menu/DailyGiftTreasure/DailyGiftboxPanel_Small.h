#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Menu/DailyGiftTreasure/RewardTables.h"

namespace Boltrix3D {

// The free gift: each ad draws one reward, up to a daily limit. It runs outside its pop-up, so that the attention mark
// on the home page is right before that is ever opened.
class DailyGiftboxPanel_Small : public Component {
 public:
  static constexpr int kFirstLevel = 20;

  Ref<Object> dailyGiftPanel;
  Ref<Button> closePanelBtn, watchAdBtn;
  DailyBonusReward_Small bonusRewardSmall;
  Ref<Label> adCounter;
  Ref<Object> normalText, adLimitReachedText;
  Ref<Object> notification;
  Ref<Object> claimPanel;
  Ref<Image> claimImage;
  Ref<Label> claimRewardAmount;
  Ref<Button> claimAdClicked;

 private:
  void OnEnable() override;
  void OnStart() override;
  void SetUpTreasurePopup() const;
  void HidePanel() { dailyGiftPanel->SetActive(false); }
  void OnWatchAdClicked();
  void OnAdWatchedSuccessfully();
  void ClaimBtnClicked();

  int limitAd = 0, claimedAd = 0;              // today's
  DailyRewardDayData_Small _currentDataSmall;  // drawn; empty again once it is paid
};

}  // namespace Boltrix3D
