#include "Ads/AdsManager.h"
#include "Ads/DebugLogger.h"
#include "Engine/Runtime/Host.h"
#include "Platform/Reachability.h"

namespace Boltrix3D {

bool AdsManager::IsNetworkOff() { return !Host::services().reachability->IsOnline(); }

void AdsManager::ShowRewardedAd(std::function<void()> OnAdsWatched) {
  if (IsCurrentPlaterformAdsEnabled() && !IsNetworkOff() && OnAdsWatched) OnAdsWatched();
}

void AdsManager::ShowInterstitialAd() {}
void AdsManager::LoadBannerADS() {}
void AdsManager::DestroyBanner() {}
void AdsManager::LoadRewardAd() {}

Routine AdsManager::ResetFullscreenFlagAfterDelay() {
  co_await Wait::Seconds(2);
  DebugLogger::Log("Resetting isShowingFullScreenAd flag after delay.");
  isShowingFullScreenAd = false;
}

}  // namespace Boltrix3D
