/*
 * Reads the days of the login reward from their table and lists what one day pays.
 */
#include "Menu/DailyReward/DailyReward.h"

#include "Game/Level/JsonField.h"

namespace Boltrix3D {

std::vector<DailyReward> DailyReward::LoadTable() {
  std::vector<DailyReward> table;
  for (const JsonField& row : ReadTable("DailyRewards", "dailyRewards")) {
    row.AllowOnly({"day", "coinAmount", "hintCount", "hintType", "hintCount2", "hintType2"});
    // A key left out gives 0 here and None below, whatever the struct's own defaults are.
    const auto amount = [&](const char* key) { return row.Find(key) ? ReadAmount(row[key]) : 0; };
    const auto type = [&](const char* key) { return row.Find(key) ? ReadHintType(row[key]) : HintType::None; };
    // Filled by position, so the order must match the fields of DailyReward.
    table.push_back({amount("day"), amount("coinAmount"), amount("hintCount"), type("hintType"), amount("hintCount2"),
                     type("hintType2")});
  }
  return table;
}

std::vector<RewardItem> DailyReward::Items() const {
  std::vector<RewardItem> items{{HintType::Coins, coinAmount}, {hintType, hintCount}, {hintType2, hintCount2}};
  // A day with 100 coins, 2 hints of one kind and no second kind gives two items.
  std::erase_if(items,
                [](const RewardItem& item) { return item.rewardType == HintType::None || item.rewardCount <= 0; });
  return items;
}

}  // namespace Boltrix3D
