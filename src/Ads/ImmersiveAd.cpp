/*
 * Starts the SDK's display ads if the ads manager enables them, and logs what becomes of them. The
 * status checker asks the manager the same question before it switches its ad objects on.
 */
#include "Ads/ImmersiveAd.h"

#include "Ads/AdsManager.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Scene/Object.h"
#include "Platform/AdSdk.h"
#include "Platform/Log.h"

namespace Boltrix3D {

void ImmersiveAd::OnStart() {
  if (!AdsManager::instance->IsDisplayAdEnabled()) return;
  // The master switch may have kept the SDK from starting.
  const std::shared_ptr<AdSdk> sdk = Host::services().ads;
  // Display ads start only after initialization completes; the captured pointer keeps the SDK
  // alive until then.
  sdk->Initialize([sdk](const AdSdk::AdapterStates&) { sdk->InitializeDisplayAds(); });
}

void ImmersiveAd::OnAdLoaded() { Log::Info("Immersive in-game display ad loaded."); }

void ImmersiveAd::OnAdFailedToLoad(const std::string& error) {
  Log::Info("Immersive in-game display ad failed to load: {}", error);
  // Hides the whole object, so that no unfilled ad stays in the scene.
  object().SetActive(false);
}

void ImmersiveAd::OnAdImpression() { Log::Info("Immersive in-game display ad impression fired."); }

void ImmersiveAd::OnAdClicked() { Log::Info("Immersive in-game display ad clicked."); }

void ImmersiveAd::OnAdPaidEvent() { Log::Info("Immersive in-game display ad paid event fired."); }

void ImmersiveAdStatusChecker::OnEnable() {
  // When display ads are off, the objects keep the state they had.
  if (!AdsManager::instance->IsDisplayAdEnabled()) return;
  for (const Ref<Object>& adObject : adObjects) adObject->SetActive(true);
}

}  // namespace Boltrix3D
