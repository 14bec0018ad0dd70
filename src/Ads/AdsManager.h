#pragma once

#include <atomic>
#include <functional>

#include "Ads/FirebaseJsonData.h"
#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// The service that outlives every scene. It holds the configuration in force and takes every request for an ad.
class AdsManager : public Component {
 public:
  static inline Ref<AdsManager> instance;

  std::string _defaultAdsData;  // the packaged configuration text
  FirebaseJsonData _firebaseJsonData;

  // While this is set, a return to the game shows no app-open ad. Whoever sends the player to another screen sets it,
  // and starts ResetFullscreenFlagAfterDelay.
  std::atomic<bool> isShowingFullScreenAd = false;

  // `OnAdsWatched` runs once if the player earns the reward, possibly while the ad still holds the game, else never.
  void ShowRewardedAd(std::function<void()> OnAdsWatched);
  void ShowInterstitialAd();
  // The banner stays until the scene changes.
  void LoadBannerADS();
  void DestroyBanner();
  // Fetches a rewarded ad ahead of the request.
  void LoadRewardAd();
  bool IsCurrentPlaterformAdsEnabled() const { return _firebaseJsonData.admobAdsConfig.ad_showAdStatus != 0; }
  static bool IsNetworkOff();
  // Stops with the component that it is started on.
  Routine ResetFullscreenFlagAfterDelay();

  void FetchDefaultData();

 private:
  void OnCreate() override;
};

}  // namespace Boltrix3D
