/*
 * Brings the ad SDK up, takes over a scene's ad identifiers and runs the banner. InitializeAsync
 * has to succeed first, since LoadAdsForScene and LoadAd only warn until OnSdkInitialized has set
 * isInitialized. The SDK's answer passes through mainThreadActions, so the awaited start ends only
 * once OnUpdate has drained that queue.
 */
#include "Ads/AdmobAdsHandler.h"

#include "Ads/AdsManager.h"
#include "Engine/Runtime/Host.h"

namespace Boltrix3D {

Task<> AdmobAdsHandler::InitializeAsync() {
  if (isInitialized) {
    DebugLogger::Log("The ad SDK is already initialized.");
    co_return;
  }
  const Completion<> completion;
  try {
    Host::services().ads->Initialize(mainThreadActions->Relay([this, completion](const AdSdk::AdapterStates& adapters) {
      OnSdkInitialized(adapters);
      completion.Succeed();
    }));
  } catch (const std::exception& error) {
    // isInitialized stays false after a throw, so a later call tries again.
    DebugLogger::LogError("Ad SDK initialization failed: {}", error.what());
    co_return;
  }
  const Task<> initialized = completion.task();
  co_await initialized;
}

void AdmobAdsHandler::OnSdkInitialized(const AdSdk::AdapterStates& adapters) {
  for (const auto& [name, ready] : adapters)
    DebugLogger::Log("Adapter: {} {}", name, ready ? "is initialized." : "is not ready.");
  AdsManager& service = *AdsManager::instance;
  if (service.IsDisplayAdEnabled()) Host::services().ads->InitializeDisplayAds();
  DebugLogger::Log("The ad SDK is initialized.");
  service.isAdmobInitialized = isInitialized = true;
}

void AdmobAdsHandler::LoadAdsForScene(const AdmobSceneData& sceneAdData) {
  if (!isInitialized) return DebugLogger::LogWarning("Cannot set scene data before the ad SDK is initialized");
  currentSceneAdsData = sceneAdData;
  // The banner view is created for one unit id, so it goes here and the next LoadAd builds one
  // from the new scene's id.
  DestroyBannerAd();
  DebugLogger::Log("Scene ad configuration updated. Ads will load on-demand when Show methods are called.");
}

void AdmobAdsHandler::LoadAd() {
  if (!isInitialized || !currentSceneAdsData)
    return DebugLogger::LogWarning("Cannot load banner - not initialized or no scene data");
  if (!_bannerView) {
    const std::string& unitId = currentSceneAdsData->CurrentPlatformBannerId();
    if (unitId.empty()) return DebugLogger::LogWarning("Banner ad ID is null");
    _bannerView = Host::services().ads->CreateBanner(unitId);
  }
  // This callback is not relayed to the main thread, so it must touch none of the adapter's
  // fields.
  _bannerView->Load([](const std::string& error) { DebugLogger::LogError("Banner failed to load: {}", error); });
}

void AdmobAdsHandler::DestroyBannerAd() { DestroyAd(_bannerView, "banner"); }

void AdmobAdsHandler::OnApplicationPause(bool paused) {
  if (!paused) return;
  // A phone may drop a load in the background, which must not block the next one.
  for (Slot* slot : Slots()) slot->isLoading = false;
}

void AdmobAdsHandler::OnDestroy() {
  DebugLogger::Log("The ad SDK adapter is destroyed.");
  DestroyBannerAd();
  for (Slot* slot : Slots()) DestroyAd(slot->ad, slot->words().name);
  // The list is emptied before its ads are destroyed, and their outcomes are not run here.
  for (const auto& showing : std::exchange(showings_, {})) DestroyAd(showing->ad, AdWording::Of(showing->format).name);
  mainThreadActions->Clear();
}

}  // namespace Boltrix3D
