#pragma once

#include "Core/Preference.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// The sound, music and vibration switches. Every panel that offers them derives from this.
class SettingToggles : public Component {
 public:
  // The first child of each is the mark that shows while its setting is off.
  Ref<Object> soundButton, musicButton, vibrateButton;

  void OnClick_SoundBtn();
  void OnClick_MusicBtn();
  void OnClick_VibrateBtn();

 protected:
  void OnStart() override { ShowToggles(); }
  void ShowToggles() const;

 private:
  void Toggle(const IntPreference& setting) const;
};

}  // namespace Boltrix3D
