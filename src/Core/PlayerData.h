#pragma once

#include "Core/Enums.h"
#include "Core/Preference.h"

namespace Boltrix3D {

// The player's progress, wallet and settings. Existing saves are found under exactly these keys, odd prefixes and all.
struct PlayerData {
  // Levels count from 1, and a save that says less would keep every level from starting.
  static constexpr IntPreference CurrentLevel{"Tilevane_CurrentLevel", 1, 1};
  static constexpr IntPreference CurrentStoryLevel{"CurrentStoryLevel", 0};

  static constexpr IntPreference CurrentAddHoleHints{"Tilevane_CurrentAddHoleHints", 3};
  static constexpr IntPreference CurrentMagnetHints{"Tilevane_CurrentMagnetHints", 3};
  static constexpr IntPreference CurrentAddBucketHints{"Tilevane_CurrentAddBucketHints", 3};
  static constexpr IntPreference CurrentHammerHints{"Tilevane_CurrentHammerHints", 3};

  static constexpr IntPreference SelectedAvatarKey{"Tilevane_SelectedAvatar", 0};
  static constexpr IntPreference SelectedFrameKey{"Tilevane_SelectedFrame", 0};
  static constexpr StringPreference PlayerName{"Tilevane_PlayerName", ""};
  static constexpr StringPreference LocalAssetBundleDataVersion{"Tilevane_LocalAssetBundleDataVersion", "1"};
  static constexpr StringPreference SelectedLanguageCode{"Tilevane_SelectedLanguageCode", "en"};

  static constexpr IntPreference CurrentPlayerCoins{"Tilevane_CurrentPlayerCoins", 300};
  static constexpr IntPreference PiggyBankCoins{"Tilevane_PiggyBankCoins", 0};

  static constexpr IntPreference GetSoundState{"Tilevane_SoundEnabled", 1};
  static constexpr IntPreference GetMusicState{"Tilevane_MusicEnabled", 1};
  static constexpr IntPreference GetVibrationState{"Tilevane_VibrationEnabled", 1};

  static constexpr IntPreference IsReviewPopupOpened{"Dartmaze_IsReviewPopupOpened", 0};
  static constexpr IntPreference CurrentEndlessTreasureIndex{"Dartmaze_CurrentEndlessTreasureIndex", 0};

  // Null for the types that have no stock.
  static constexpr const IntPreference* StockOf(HintType type) {
    switch (type) {
      case HintType::AddBucketHint: return &CurrentAddBucketHints;
      case HintType::MagnetHint: return &CurrentMagnetHints;
      case HintType::AddHoleHint: return &CurrentAddHoleHints;
      case HintType::HammerHint: return &CurrentHammerHints;
      default: return nullptr;
    }
  }
};

}  // namespace Boltrix3D
