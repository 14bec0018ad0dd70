#pragma once

#include "Core/PlayerData.h"
#include "Engine/UI/TextInput.h"
#include "Menu/UI/PicturePicker.h"

namespace Boltrix3D {

// Lets the player choose an avatar, a frame and a name. Nothing is kept unless it is saved.
class ProfilePanel : public Component {
 public:
  PicturePicker avatar{PlayerData::SelectedAvatarKey}, frame{PlayerData::SelectedFrameKey};
  Ref<TextInput> nameInputField;

  void OnClickEdit();
  void OnClickSave();
  void OnClickCloseProfilePanel();

 private:
  void OnEnable() override;
  void OnStart() override;
  void ShowOnly(const PicturePicker& picker) const;
};

}  // namespace Boltrix3D
