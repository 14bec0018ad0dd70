/*
 * Adds rewards to the player's stock and reads reward tables from packaged JSON files. ReadTable
 * returns the rows, and ReadHintType and ReadAmount check single fields.
 */
#include "Menu/Core/RewardItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "Core/PlayerData.h"
#include "Engine/Assets/Files.h"
#include "Game/Level/JsonField.h"

namespace Boltrix3D {

namespace {

// In the order of HintType.
constexpr std::array<std::string_view, 7> kTypeNames{"AddBucketHint", "MagnetHint", "AddHoleHint", "Coins",
                                                     "None",          "HammerHint", "BucketHint"};
constexpr int kLargestAmount = 9999, kMostRows = 1000;

}  // namespace

void RewardItem::AddToStock() const {
  // A type without a stock is passed over silently.
  if (const IntPreference* stock = PlayerData::StockOf(rewardType)) stock->Add(rewardCount);
}

std::string_view NameOf(HintType type) { return kTypeNames.at(static_cast<std::size_t>(type)); }

std::vector<JsonField> ReadTable(std::string_view table, std::string_view listName) {
  const std::string file = fmt::format("tables/{}.json", table);
  return JsonField::Parse(ReadPackaged(file)).Called(file).ItemsOf(listName, kMostRows);
}

HintType ReadHintType(const JsonField& field) {
  // The position in kTypeNames is the enum's value: "Coins" is found at 3. An unknown name gives
  // 7, the length of the list, and fails.
  const auto index = std::ranges::find(kTypeNames, field.Text()) - kTypeNames.begin();
  if (index == std::ssize(kTypeNames)) field.Fail("is no type of reward");
  return static_cast<HintType>(index);
}

int ReadAmount(const JsonField& field) { return field.Whole(0, kLargestAmount); }

}  // namespace Boltrix3D
