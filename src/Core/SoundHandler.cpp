#include "Core/SoundHandler.h"

#include <algorithm>

#include "Core/PlayerData.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Scene/Object.h"
#include "Platform/Haptics.h"

namespace Boltrix3D {

namespace {

void Vibrate(HapticPattern pattern) {
  if (PlayerData::GetVibrationState.IsOn()) Host::services().haptics->Play(pattern);
}

}  // namespace

void SoundHandler::OnCreate() {
  if (Instance) {
    // Switched off first, or this copy's music would start before the frame ends.
    object().SetActive(false);
    return object().Destroy();
  }
  UpdateAudioStates();
  Instance = this;
  object().KeepAcrossScenes();
  Host::services().haptics->Initialize();
}

void SoundHandler::PlaySound(SoundType type) const {
  if (!PlayerData::GetSoundState.IsOn()) return;
  const auto entry = std::ranges::find(soundEffects, type, &SoundData::type);
  // A press answers what the player sees, so its click is heard whenever the game takes presses.
  const bool throughPause = type == SoundType::ButtonClick && Host::AreClicksHeard();
  if (entry != soundEffects.end() && entry->clip) sfxSource->PlayOneShot(entry->clip, throughPause);
}

void SoundHandler::UpdateAudioStates() const {
  musicSource->SetMuted(!PlayerData::GetMusicState.IsOn());
  sfxSource->SetMuted(!PlayerData::GetSoundState.IsOn());
}

void SoundHandler::TriggerVibrationPop() const { Vibrate(HapticPattern::Pop); }

void SoundHandler::TriggerVibrationPeek() const { Vibrate(HapticPattern::Peek); }

void SoundHandler::TriggerVibrationNope() const { Vibrate(HapticPattern::Nope); }

void SoundHandler::TriggerVibrationCustom(std::int64_t milliseconds) const {
  if (PlayerData::GetVibrationState.IsOn()) Host::services().haptics->Vibrate(milliseconds);
}

}  // namespace Boltrix3D
