#include "Core/UI/SettingToggles.h"

#include "Core/PlayerData.h"
#include "Core/SoundHandler.h"

namespace Boltrix3D {

namespace {

void ShowToggle(const Object& button, const IntPreference& setting) {
  if (Object* offMark = button.FirstChild()) offMark->SetActive(!setting.IsOn());
}

}  // namespace

void SettingToggles::OnClick_SoundBtn() {
  Toggle(PlayerData::GetSoundState);
  // The button clicked as it went down, unheard while sound was still off.
  if (PlayerData::GetSoundState.IsOn()) SoundHandler::Instance->PlaySound(SoundType::ButtonClick);
}

void SettingToggles::OnClick_MusicBtn() { Toggle(PlayerData::GetMusicState); }

void SettingToggles::OnClick_VibrateBtn() {
  Toggle(PlayerData::GetVibrationState);
  // A sample of what was just switched on; nothing is felt when it is off.
  SoundHandler::Instance->TriggerVibration();
}

void SettingToggles::ShowToggles() const {
  ShowToggle(*soundButton, PlayerData::GetSoundState);
  ShowToggle(*musicButton, PlayerData::GetMusicState);
  ShowToggle(*vibrateButton, PlayerData::GetVibrationState);
}

void SettingToggles::Toggle(const IntPreference& setting) const {
  setting.Set(setting.IsOn() ? 0 : 1);
  FlushPreferences();
  ShowToggles();
  SoundHandler::Instance->UpdateAudioStates();
}

}  // namespace Boltrix3D
