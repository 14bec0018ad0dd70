#pragma once

#include <string_view>
#include <vector>

#include "Core/Enums.h"

namespace Boltrix3D {

class JsonField;

// So many coins, or hints of one kind.
struct RewardItem {
  HintType rewardType = HintType::None;
  int rewardCount = 0;

  // Adds the hints to the player's stock; does nothing for a type that has none.
  void AddToStock() const;
};

// The member's name, as the reward tables and the analytics spell it.
std::string_view NameOf(HintType type);

// The list `listName` of assets/tables/`table`.json. These three throw for anything that a table must not hold.
std::vector<JsonField> ReadTable(std::string_view table, std::string_view listName);
HintType ReadHintType(const JsonField& field);
int ReadAmount(const JsonField& field);

}  // namespace Boltrix3D
