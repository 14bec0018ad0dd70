/*
 * Fills in the version text and leads out of the game to the privacy policy or to a mail for
 * support. Both links are opened through OpenOutsideScreen.
 */
#include "Menu/UI/SettingPanel.h"

#include <fmt/format.h>

#include "Ads/AdsManager.h"
#include "Core/PlayerData.h"
#include "Core/Text/BoltrixTable.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Runtime/Time.h"
#include "Menu/Core/OutsideScreen.h"
#include "Platform/Device.h"
#include "Platform/LinkOpener.h"
#include "Platform/Url.h"

namespace Boltrix3D {

void SettingPanel::OnPrivacyClick() {
  // The link comes from a server, which must not be able to start just any program.
  const std::string& link = AdsManager::instance->_firebaseJsonData.app_privacyPolicyLink;
  // A rejected link ends the click here, with the time scale untouched as well.
  if (!IsWebLink(link)) return;
  OpenOutsideScreen(*this, [&] { Host::services().links->Open(link); });
  Time::SetScale(1);
}

void SettingPanel::OnSupportButtonClick() {
  const Services& services = Host::services();
  const DeviceInfo device = services.device->Describe();
  const std::string body = fmt::format("App Version: {}\nOS: {}\nDevice: {}\nLevel: {}\n", services.settings.version,
                                       device.operatingSystem, device.model, PlayerData::CurrentLevel.Get());
  // The subject and body are escaped because their spaces and line breaks, or an ampersand in a
  // device's name, would otherwise break up the link. The address goes in as it stands.
  const std::string link =
      fmt::format("mailto:{}?subject={}&body={}", _supportEmail, EscapeURL(_emailSubject), EscapeURL(body));
  OpenOutsideScreen(*this, [&] { services.links->Open(link); });
}

void SettingPanel::OnStart() {
  versionText->SetText(BoltrixTable::Text("Version") + ": " + Host::services().settings.version);
  ShowToggles();
}

}  // namespace Boltrix3D
