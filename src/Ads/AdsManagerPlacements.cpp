/*
 * Takes the game's requests for ads and passes them to the adapter, with the overlay, the notice
 * and the press hold around them. A rewarded request is held by rewardedRequest_ until
 * EndRewardedRequest, which the reward, the close and the failure all reach. A return from the
 * background starts the app-open flow, with appOpenRoutine as its lock and isShowingFullScreenAd
 * as its veto.
 */
#include "Ads/AdmobAdsHandler.h"
#include "Ads/AdsManager.h"
#include "Engine/Runtime/ScopeExit.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

void AdsManager::ShowRewardedAd(std::function<void()> OnAdsWatched) {
  if (!CanRequestAds()) return ShowNoAdNotice();
  adsLoading->SetActive(true);
  // Taken before the adapter is called, as that call can fail at once and run EndRewardedRequest
  // before it returns; a hold taken later would stay.
  rewardedRequest_ = PressHold::Take();
  _adMobAdsHandler->ShowRewardedAd([this, reward = std::move(OnAdsWatched)] {
    // A reward whose scene has been left throws, and must neither leave the overlay up nor hold the game.
    const ScopeExit close([this] { EndRewardedRequest(); });
    if (reward) reward();
  });
}

void AdsManager::ShowInterstitialAd() {
  if (CanRequestAds()) _adMobAdsHandler->ShowInterstitialAd();
}

void AdsManager::LoadBannerADS() {
  if (CanRequestAds()) _adMobAdsHandler->LoadAd();
}

void AdsManager::LoadAppOpenADS() {
  if (CanRequestAds()) _adMobAdsHandler->ShowAppOpenAd({});
}

void AdsManager::DestroyBanner() { _adMobAdsHandler->DestroyBannerAd(); }

void AdsManager::LoadRewardAd() { _adMobAdsHandler->LoadRewardedAd(); }

void AdsManager::LoadSplashAD() {
  const SplashAdsSetting& splash = _firebaseJsonData.splashAdsSetting;
  // app_splashAd chooses the full-screen ad, 1 for an interstitial and 0 for app-open; with
  // another value even the banner is left out.
  if (splash.ad_showAdStatus == 0 || (splash.app_splashAd != 0 && splash.app_splashAd != 1)) return;
  if (splash.app_EnableBanner == 1) LoadBannerADS();
  if (splash.app_splashAd == 1 && splash.app_EnableInter == 1) ShowInterstitialAd();
  if (splash.app_splashAd == 0 && splash.app_EnableAppOpen == 1) LoadAppOpenADS();
}

void AdsManager::CloseLoadingPanel() { adsLoading->SetActive(false); }

void AdsManager::EndRewardedRequest() {
  CloseLoadingPanel();
  rewardedRequest_.reset();
}

void AdsManager::RaiseRewardedVideoAdsFailed() {
  EndRewardedRequest();
  // While the start-up screen shows, a failure with the network on passes without a notice.
  if (IsNetworkOff() || !isSplashScreenShowing) ShowNoAdNotice();
}

void AdsManager::ShowNoAdNotice() {
  // An earlier notice would take this one down before its time.
  notice_.Stop();
  notice_ = StartRoutine(AdsLoadFailed());
}

Routine AdsManager::AdsLoadFailed() {
  CloseLoadingPanel();
  noAdsAvailable->SetActive(true);
  co_await Wait::Seconds(2);
  // A request made meanwhile is still waiting behind its overlay, which its own ending takes down.
  if (!rewardedRequest_) CloseLoadingPanel();
  noAdsAvailable->SetActive(false);
}

Routine AdsManager::ResetFullscreenFlagAfterDelay() {
  // The flag outlasts the ad by 2 seconds, so that a return to the game reported just after the
  // close still finds it set.
  co_await Wait::Seconds(2);
  DebugLogger::Log("Resetting isShowingFullScreenAd flag after delay.");
  isShowingFullScreenAd = false;
}

void AdsManager::OnApplicationPause(bool paused) {
  // Goes on only at the change from background to foreground; a resume with no pause before it is
  // ignored.
  if (!std::exchange(isAppInBackground, paused) || paused) return;
  DebugLogger::Log("App resumed");
  if (isShowingFullScreenAd) return DebugLogger::Log("Skipping App Open Ad because fullscreen ad just closed.");
  if (appOpenRoutine) return DebugLogger::Log("App Open Ad routine is already running. Skipping.");
  if (CanShowAppOpenAd()) appOpenRoutine = StartRoutine(ShowAppOpenAdOnce(0.5f));
}

Routine AdsManager::ShowAppOpenAdOnce(float delay) {
  co_await Wait::Seconds(delay);
  DebugLogger::Log("Showing App Open Ad after delay");
  // The adapter runs this action however the request ends, refusals included, and the lock is
  // released 2 seconds later.
  _adMobAdsHandler->LoadAppOpenAd([this] { StartRoutine(ReleaseAppOpenLockAfterDelay()); }, true);
}

Routine AdsManager::ReleaseAppOpenLockAfterDelay() {
  co_await Wait::Seconds(2);
  DebugLogger::Log("App Open Ad flow finished. Releasing lock.");
  appOpenRoutine.reset();
}

}  // namespace Boltrix3D
