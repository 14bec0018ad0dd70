#pragma once

#include "Core/UI/SettingToggles.h"
#include "Engine/UI/Label.h"

namespace Boltrix3D {

// The settings page: the three switches, the version, the privacy policy and the mail to support.
class SettingPanel : public SettingToggles {
 public:
  Ref<Label> versionText;
  std::string _supportEmail;
  std::string _emailSubject = "Support Request";

  void OnPrivacyClick();
  void OnSupportButtonClick();

 private:
  void OnStart() override;
};

}  // namespace Boltrix3D
