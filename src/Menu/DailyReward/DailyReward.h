#pragma once

#include <vector>

#include "Menu/Core/RewardItem.h"

namespace Boltrix3D {

// One day of the login streak.
struct DailyReward {
  int day = 1;
  int coinAmount = 0;
  int hintCount = 0;
  HintType hintType = HintType::None;
  int hintCount2 = 0;
  HintType hintType2 = HintType::None;

  // assets/tables/DailyRewards.json
  static std::vector<DailyReward> LoadTable();

  // What it pays, coins first.
  std::vector<RewardItem> Items() const;
};

}  // namespace Boltrix3D
