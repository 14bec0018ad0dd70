/*
 * Keeps the ad service alive across scenes and applies the configuration in force: it watches the
 * network, decides whether an update or a redirect stops loading, and hands each scene's
 * identifiers to the adapter. Scene loads arrive at OnSceneLoaded and go on to OnSceneChanged,
 * which the start-up calls itself for the first scene.
 */
#include "Ads/AdsManager.h"

#include "Ads/AdmobAdsHandler.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scenes.h"
#include "Platform/LinkOpener.h"
#include "Platform/Reachability.h"
#include "Platform/Url.h"

namespace Boltrix3D {

void AdsManager::OnCreate() {
  instance = this;
  // The flag is static and may still be set from an earlier instance.
  isShowingFullScreenAd = false;
  object().KeepAcrossScenes();
  Scenes::Loaded().Subscribe(*this, &AdsManager::OnSceneLoaded);
}

bool AdsManager::IsNetworkOff() { return !Host::services().reachability->IsOnline(); }

Routine AdsManager::CheckNetworkRoutine() {
  // A setting of 1 opens the panel when the network is off, 0 ends the watch, and other values
  // only keep it polling. The panel opens once, after which the loop ends.
  while (_firebaseJsonData.app_needInternet != 0 && !isNetworkPopup) {
    co_await Wait::Seconds(2);
    isNetworkPopup = _firebaseJsonData.app_needInternet == 1 && IsNetworkOff();
    if (isNetworkPopup) networkNotAvailable->SetActive(true);
  }
}

bool AdsManager::CheckUpdateStatus() {
  if (_firebaseJsonData.app_updateAppDialogStatus == 1 && !isVersionMatched()) {
    if (updatePanel) updatePanel->SetActive(true);
    return true;
  }
  const std::string& link = _firebaseJsonData.app_newPackageName;
  if (_firebaseJsonData.app_redirectOtherAppStatus != 1 || link.empty()) return false;
  // The link comes from a server, so it gets to open a web page and nothing else.
  if (IsWebLink(link) && Host::services().links->Open(link)) return true;
  Log::Warning("[AdsManager] The redirect to {:?} was refused. Loading goes on.", link);
  return false;
}

bool AdsManager::isVersionMatched() const {
  // Equality, not order: "v1.2" matches "1.2", but "1.2" and "1.2.0" differ, and a newer installed
  // version also counts as no match.
  return SanitizeVersion(Host::services().settings.version) ==
         SanitizeVersion(_firebaseJsonData.app_versionCodeAndroid);
}

std::string AdsManager::SanitizeVersion(std::string version) {
  if (version.empty()) Log::Warning("[AdsManager] SanitizeVersion called with null/empty version.");
  std::erase_if(version, [](char letter) { return letter != '.' && (letter < '0' || letter > '9'); });
  return version;
}

void AdsManager::OnSceneLoaded(const std::string& sceneName) {
  // The start-up scene gets its identifiers at the end of the start-up.
  if (sceneName == kStartUpScene) return;
  isSplashScreenShowing = false;
  OnSceneChanged(sceneName);
}

void AdsManager::OnSceneChanged(const std::string& sceneName) {
  if (!isAdmobInitialized)
    return Log::Warning("The ad SDK is not initialized yet. Skipping the ad configuration of '{}'.", sceneName);
  const AdmobDataContainer& config = _firebaseJsonData.admobAdsConfig;
  // Ads switched off and a scene without an entry end alike: the banner goes and the adapter keeps
  // the identifiers it has.
  const AdmobSceneData* identifiers = config.ad_showAdStatus == 1 ? config.TryGetValue(sceneName) : nullptr;
  // A scene without an entry goes on with the identifiers of the one before.
  if (!identifiers) return DestroyBanner();
  _adMobAdsHandler->LoadAdsForScene(*identifiers);
  DebugLogger::Log("Scene '{}' ad configuration loaded. Ads will load on-demand.", sceneName);
}

}  // namespace Boltrix3D
