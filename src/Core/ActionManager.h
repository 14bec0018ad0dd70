#pragma once

#include <string>

#include "Core/Enums.h"
#include "Engine/Scene/Event.h"

namespace Boltrix3D {

class Bucket;

// The events through which the components of a scene talk. Each listens while it is enabled (Component::Listen).
struct ActionManager {
  // A box has reached its place.
  static inline Event<Bucket&> CheckScrewPlaceableInBucketAction;
  static inline Event<> LevelCompleteAction;
  static inline Event<> LevelFailedAction;

  static inline Event<MenuPanels> EnableMenuPanelAction;
  static inline Event<GamePanels> EnableGamePanelAction;
  static inline Event<MenuPanels> DisableMenuPanelAction;
  // The board position for an extra box, counted from 1.
  static inline Event<int> AddBucketAction;
  static inline Event<GamePanels> DisableGamePanelAction;

  // One hint was used or granted. The listener changes the stock, never the raiser.
  static inline Event<HintType> DecreaseHintCountAction;
  static inline Event<HintType> IncreaseHintCountAction;
  // A toast, already translated.
  static inline Event<const std::string&> ShowMessageDialog;
  // The new balance, already stored.
  static inline Event<int> UpdateGameCoins;
  static inline Event<MenuBottomBar> MenuBottomBarOpenAction;

  // Nobody raises these: their current handlers are the reward of a rewarded ad.
  static inline Event<> OnHintAdWatched;
  static inline Event<> OnDailyRewardAdWatched;
  static inline Event<> OnGetFreeCoinsAdWatched;
  static inline Event<> OnCoinMultiplierAdWatched;
  static inline Event<> OnReviveAdWatched;

  static inline Event<> OnHammerActive;
  static inline Event<> OnHammerDeActive;
  static inline Event<> OnStoryLevelWin;
  static inline Event<> OnStoryLevelFail;
};

}  // namespace Boltrix3D
