/*
 * Names the kinds of hint and reward, the panels, the menu tabs and the game states, several of
 * which travel as event arguments.
 */
#pragma once

namespace Boltrix3D {

// Only the AddBucketHint, MagnetHint, AddHoleHint and HammerHint values have a stock in
// PlayerData::StockOf.
enum class HintType {
  AddBucketHint = 0,
  MagnetHint = 1,
  AddHoleHint = 2,
  Coins = 3,
  None = 4,
  HammerHint = 5,
  BucketHint = 6,
};

// Not interchangeable with MenuPanels by number: LanguageLocalizationPanel is 6 here and 4 there.
enum class GamePanels {
  WinPanel,
  LosePanel,
  RevivePanel,
  AddBucketPanel,
  PausePanel,
  RatePanel,
  LanguageLocalizationPanel,
  ShopPanel,
  AddHintPanel
};

enum class MenuPanels {
  SettingPanel,
  ProfilePanel,
  DailyRewardPanel,
  DailyRewardSuccessPanel,
  LanguageLocalizationPanel,
  PiggyBankPanel,
  DailyRewardTreasurePanel,
  EndlessTreasurePanel,
  EndlessTreasureSuccessPanel,
  DailyLootPanel,
};

enum class MenuBottomBar { Home = 0, Setting = 1, Shop = 2, Reward = 3 };

enum class TutorialAnimationName { Click = 0, Rotation = 1, AddHoleHint = 2, MagnetHint = 3, ShuffleHint = 4 };

enum class GameStatus { None = 0, Playing = 1, Paused = 2, Win = 3, Lose = 4 };

}  // namespace Boltrix3D
