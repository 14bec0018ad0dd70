#include "Menu/UI/ProfilePanel.h"

#include "Core/ActionManager.h"
#include "Core/SoundHandler.h"

namespace Boltrix3D {

void ProfilePanel::OnClickEdit() {
  SoundHandler::Instance->PlaySound(SoundType::ButtonClick);
  nameInputField->SetEditing(true);
}

void ProfilePanel::OnClickSave() {
  avatar.Save();
  frame.Save();
  PlayerData::PlayerName.Set(nameInputField->Text());
  OnClickCloseProfilePanel();
}

void ProfilePanel::OnClickCloseProfilePanel() {
  SoundHandler::Instance->PlaySound(SoundType::ButtonClick);
  ActionManager::DisableMenuPanelAction.Raise(MenuPanels::ProfilePanel);
}

void ProfilePanel::OnEnable() {
  avatar.Load();
  frame.Load();
  nameInputField->SetText(PlayerData::PlayerName.Get());
}

void ProfilePanel::OnStart() {
  ShowOnly(avatar);
  for (PicturePicker* picker : {&avatar, &frame}) {
    picker->BindButtons(*this);
    picker->tab->OnClick(*this, [this, picker] {
      SoundHandler::Instance->PlaySound(SoundType::ButtonClick);
      ShowOnly(*picker);
    });
  }
}

void ProfilePanel::ShowOnly(const PicturePicker& picker) const {
  avatar.SetShown(&picker == &avatar);
  frame.SetShown(&picker == &frame);
}

}  // namespace Boltrix3D
