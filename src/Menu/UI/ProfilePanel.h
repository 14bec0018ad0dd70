#pragma once

#include "Engine/UI/TextInput.h"
#include "Menu/UI/PicturePicker.h"

namespace Boltrix3D {

// Lets the player choose an avatar, a frame and a name. Nothing is kept unless it is saved.
class ProfilePanel : public Component {
 public:
  Ref<Object> avataerScrollView, frameScrollView;
  Ref<Button> avatarButton, frameButton;  // the tabs
  Ref<TextInput> nameInputField;
  Ref<Image> profileAvatarImage, profileFrameImage;
  Ref<Image> mainProfileAvatarImage, mainProfileFrameImage;  // on the home page
  Ref<Object> avatarButtonContainer, frameButtonContainer;

  void OnClickEdit();
  void OnClickSave();
  void OnClickCloseProfilePanel();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void ShowOnly(const PicturePicker& picker) const;

  PicturePicker avatar_, frame_;
};

}  // namespace Boltrix3D
