#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "Engine/Audio/AudioSource.h"

namespace Boltrix3D {

enum class SoundType {
  ButtonClick = 0,
  GameWin = 1,
  GameLose = 2,
  UIRevive = 3,
  HintAddHole = 4,
  HintMagnet = 5,
  HintShuffle = 6,
  NotPlaceableScrew = 7,
  ScrewClick = 8,
  Powerup = 9,
  WarningMessage = 10,
  CollectReward = 11,
  BoxClose = 12,
  HammerHit = 13,
  ScrewLand = 14,
  HintAddBucket = 15,
};

// By number; each clip is named after its kind.
inline constexpr std::array<std::string_view, 16> kSoundTypeNames = {
    "ButtonClick", "GameWin",           "GameLose",   "UIRevive",     "HintAddHole",    "HintMagnet",
    "HintShuffle", "NotPlaceableScrew", "ScrewClick", "Powerup",      "WarningMessage", "CollectReward",
    "BoxClose",    "HammerHit",         "ScrewLand",  "HintAddBucket"};

inline std::string_view NameOf(SoundType type) { return kSoundTypeNames.at(static_cast<std::size_t>(type)); }

// Sound and haptics, each only while its switch is on. The first copy lives for the whole run.
class SoundHandler : public Component {
 public:
  struct SoundData {
    SoundType type = SoundType::ButtonClick;
    AudioClip clip;
  };

  static inline Ref<SoundHandler> Instance;

  Ref<AudioSource> musicSource, sfxSource;
  std::vector<SoundData> soundEffects;

  void PlaySound(SoundType type) const;
  // Applies the sound and music switches.
  void UpdateAudioStates() const;
  void StopBackgroundMusic() const { musicSource->StopLoop(); }

  void TriggerVibration() const { TriggerVibrationPop(); }
  void TriggerVibrationPop() const;
  void TriggerVibrationPeek() const;
  void TriggerVibrationNope() const;
  void TriggerVibrationCustom(std::int64_t milliseconds) const;

 private:
  void OnCreate() override;
};

}  // namespace Boltrix3D
