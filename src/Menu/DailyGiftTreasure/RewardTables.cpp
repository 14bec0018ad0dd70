/*
 * Turns three JSON tables into the structs that the treasure features draw from. ReadTable
 * supplies the rows, and ReadRewards reads the reward list inside a row for both the treasure box
 * and the free gift. Types and amounts pass through the shared readers, which throw for bad
 * values.
 */
#include "Menu/DailyGiftTreasure/RewardTables.h"

#include "Game/Level/JsonField.h"

namespace Boltrix3D {

namespace {

std::vector<DailyBoonusRewardData> ReadRewards(const JsonField& row, std::size_t most) {
  std::vector<DailyBoonusRewardData> rewards;
  for (const JsonField& reward : row["dailyBoonusRewardDatas"].Items(1, most)) {
    reward.AllowOnly({"icon", "type", "amount", "amountRewardText"});
    const std::optional<JsonField> text = reward.Find("amountRewardText");
    rewards.push_back({Sprite::Named(reward["icon"].Text()), ReadHintType(reward["type"]), ReadAmount(reward["amount"]),
                       text ? text->Text() : ""});
  }
  return rewards;
}

}  // namespace

DailyBonusReward DailyBonusReward::Load() {
  // Passed as the upper bound for the rewards in one row; the free gift passes 1.
  constexpr std::size_t kRoomOnCard = 2;
  DailyBonusReward table;
  for (const JsonField& row : ReadTable("TreasureBox", "rewardData"))
    table.rewardData.push_back({ReadRewards(row, kRoomOnCard), ReadAmount(row["watchAdCounter"])});
  return table;
}

DailyBonusReward_Small DailyBonusReward_Small::Load() {
  DailyBonusReward_Small table;
  for (const JsonField& row : ReadTable("FreeGift", "rewardData")) table.rewardData.push_back({ReadRewards(row, 1)});
  return table;
}

EndlessTreasureData EndlessTreasureData::Load() {
  EndlessTreasureData table;
  for (const JsonField& row : ReadTable("EndlessTreasure", "rewardItems"))
    table.rewardItems.push_back({ReadHintType(row["rewardType"]), ReadAmount(row["rewardCount"])});
  return table;
}

}  // namespace Boltrix3D
