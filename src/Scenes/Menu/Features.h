#pragma once

#include <array>

#include "Menu/Core/MenuUIHandler.h"
#include "Menu/DailyGiftTreasure/DailyGiftboxPanel_Small.h"
#include "Scenes/Kit/Theme.h"

namespace Boltrix3D {

// A reward feature, as the home page and the reward page offer it.
struct Feature {
  MenuFeatureType type;
  int unlockLevel;
  const char* icon;
  Hue hue;
  std::string_view key;  // its entries are this with "_short", "_title" and "_blurb"
  const char* handlerName;
  void (MenuUIHandler::*handler)();

  std::string Key(std::string_view ending) const { return std::string(key).append(ending); }

  // Has `button` open the feature, and the two marks show until it is unlocked.
  void Wire(MenuUIHandler& hub, Button& button, Object& lockImage, Object& lockBar) const;
};

// In the order they open.
inline constexpr std::array<Feature, 5> kFeatures{{
    {MenuFeatureType::DailyReward, 1, "menu/feature-daily", Hue::Blue, "Daily", "OnClick_DailyRewardBtn",
     &MenuUIHandler::OnClick_DailyRewardBtn},
    {MenuFeatureType::DailyRewardTreasure, 6, "menu/feature-treasure", Hue::Orange, "Treasure",
     "OnClick_OpenDailyRewardTreasureBtn", &MenuUIHandler::OnClick_OpenDailyRewardTreasureBtn},
    {MenuFeatureType::EndlessTreasure, 10, "menu/feature-endless", Hue::Violet, "Endless",
     "OnClick_OpenEndlessTreasureBtn", &MenuUIHandler::OnClick_OpenEndlessTreasureBtn},
    {MenuFeatureType::PiggyBank, 15, "menu/feature-piggy", Hue::Green, "Piggy", "OnClick_PiggyBankBtn",
     &MenuUIHandler::OnClick_PiggyBankBtn},
    {MenuFeatureType::DailyLoot, DailyGiftboxPanel_Small::kFirstLevel, "menu/feature-gift", Hue::Yellow, "Gift",
     "OnClick_OpenDailyLootBtn", &MenuUIHandler::OnClick_OpenDailyLootBtn},
}};

}  // namespace Boltrix3D
