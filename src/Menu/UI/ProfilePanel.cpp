#include "Menu/UI/ProfilePanel.h"

#include "Core/ActionManager.h"
#include "Core/PlayerData.h"

namespace Boltrix3D {

namespace {

// The field cuts a long name wherever the limit falls, often just after a space; blanks at either end are no part of a
// name, and one of blanks alone is no name.
std::string WithoutOuterBlanks(const std::string& name) {
  const std::size_t first = name.find_first_not_of(' ');
  return first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(' ') + 1 - first);
}

}  // namespace

void ProfilePanel::OnClickEdit() { nameInputField->SetEditing(true); }

void ProfilePanel::OnClickSave() {
  avatar_.Save();
  frame_.Save();
  PlayerData::PlayerName.Set(WithoutOuterBlanks(nameInputField->Text()));
  OnClickCloseProfilePanel();
}

void ProfilePanel::OnClickCloseProfilePanel() { ActionManager::DisableMenuPanelAction.Raise(MenuPanels::ProfilePanel); }

void ProfilePanel::OnCreate() {
  avatar_ = {PlayerData::SelectedAvatarKey, avataerScrollView, avatarButtonContainer, avatarButton, profileAvatarImage,
             mainProfileAvatarImage};
  frame_ = {PlayerData::SelectedFrameKey, frameScrollView, frameButtonContainer, frameButton, profileFrameImage,
            mainProfileFrameImage};
}

void ProfilePanel::OnEnable() {
  avatar_.Load();
  frame_.Load();
  nameInputField->SetText(PlayerData::PlayerName.Get());
}

void ProfilePanel::OnStart() {
  ShowOnly(avatar_);
  for (PicturePicker* picker : {&avatar_, &frame_}) {
    picker->BindButtons(*this);
    picker->tab->OnClick(*this, [this, picker] { ShowOnly(*picker); });
  }
}

void ProfilePanel::ShowOnly(const PicturePicker& picker) const {
  avatar_.SetShown(&picker == &avatar_);
  frame_.SetShown(&picker == &frame_);
}

}  // namespace Boltrix3D
