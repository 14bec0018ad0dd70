#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"
#include "Menu/Core/RewardItem.h"

namespace Boltrix3D {

// One reward of a treasure tier or of a free gift.
struct DailyBoonusRewardData {
  Sprite icon;
  HintType type = HintType::None;
  int amount = 0;
  std::string amountRewardText;
};

// One tier of the treasure box.
struct DailyRewardDayData {
  std::vector<DailyBoonusRewardData> dailyBoonusRewardDatas;
  int watchAdCounter = 0;  // ads that unlock it
};

// assets/tables/TreasureBox.json. The box pays coins, magnets and holes only.
struct DailyBonusReward {
  std::vector<DailyRewardDayData> rewardData;

  static DailyBonusReward Load();
};

struct DailyTreausreboxReward {
  DailyBonusReward dailyBonusReward;
};

using DailyBoonusRewardData_Small = DailyBoonusRewardData;

struct DailyRewardDayData_Small {
  std::vector<DailyBoonusRewardData_Small> dailyBoonusRewardDatas;  // only the first is paid
};

// assets/tables/FreeGift.json. A hint in it pays one, whatever its amount.
struct DailyBonusReward_Small {
  std::vector<DailyRewardDayData_Small> rewardData;

  static DailyBonusReward_Small Load();
};

// assets/tables/EndlessTreasure.json
struct EndlessTreasureData {
  std::vector<RewardItem> rewardItems;

  static EndlessTreasureData Load();
};

}  // namespace Boltrix3D
