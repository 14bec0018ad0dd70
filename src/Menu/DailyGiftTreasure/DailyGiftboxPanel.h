#pragma once

#include "Menu/DailyGiftTreasure/DailyTreasureRewardView.h"

namespace Boltrix3D {

// The treasure box: four tiers, drawn each day, that ads unlock one after another.
class DailyGiftboxPanel : public Component {
 public:
  static constexpr int kTiersADay = 4;

  DailyTreausreboxReward dailyTreausreboxRewards;
  std::vector<Ref<DailyTreasureRewardView>> rewardPanels;

  // Counts and pays even if the panel has closed meanwhile.
  void OnAdWatchedSuccessfully(const DailyRewardDayData& tier);

 private:
  void OnStart() override;
  const std::vector<DailyRewardDayData>& AllTiers() const {
    return dailyTreausreboxRewards.dailyBonusReward.rewardData;
  }
  void DrawTiers();
  void LoadTiers();
  void SaveProgress() const;
  void BuildCards();
  void OnWatchAdClicked(int panelIndex, const DailyRewardDayData& tier);

  int claimedAd = 0;                       // ads watched on the current tier
  int currentRewardIndex = 0;              // tiers claimed today
  std::vector<int> selectedRewardIndices;  // today's, in the table
};

}  // namespace Boltrix3D
