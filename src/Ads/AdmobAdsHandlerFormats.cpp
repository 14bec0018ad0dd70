/*
 * Decides for each format when an ad may be loaded or shown, which ad stands in for a missing one,
 * and what AdsManager hears of the end. No load starts before the SDK is initialized and the
 * format has a unit id. A rewarded request turns to a rewarded interstitial both when it has no
 * unit id and when its load fails.
 */
#include "Ads/AdmobAdsHandler.h"
#include "Ads/AdsManager.h"

namespace Boltrix3D {

namespace {

void InterstitialDisplayed() { AdsManager::instance->RaiseOnInterstitialAdsDisplayed(); }
void InterstitialFailed() { AdsManager::instance->RaiseOnInterstitialAdsFailed(); }
// Raised at the close of a rewarded ad whether or not the reward was earned; paying it is the
// separate `rewarded` outcome.
void RewardedWatched() { AdsManager::instance->RaiseRewardedVideoAdsWatched(); }
void RewardedFailed() { AdsManager::instance->RaiseRewardedVideoAdsFailed(); }

}  // namespace

void AdmobAdsHandler::ShowInterstitialAd() {
  if (!IsInitializedTo("show", _interstitialAd) || !HasUnitId(_interstitialAd)) return InterstitialFailed();
  ShowWhenLoaded(_interstitialAd, {.closed = InterstitialDisplayed, .failed = InterstitialFailed}, InterstitialFailed);
}

void AdmobAdsHandler::ShowRewardedAd(Action OnAdsWatched) {
  if (!IsInitializedTo("show", _rewardedAd)) return RewardedFailed();
  const Action fallBack = [this, OnAdsWatched] { ShowRewardedInterstitialAd(OnAdsWatched); };
  if (!HasUnitId(_rewardedAd, ", trying rewarded interstitial")) return fallBack();
  if (!_rewardedAd.IsReady() && _rewardedInterstitialAd.IsReady())
    return Show(_rewardedInterstitialAd, {std::move(OnAdsWatched), RewardedWatched, RewardedFailed});

  const Action closed = [this] {
    RewardedWatched();
    LoadRewardedAd();
  };
  // fallBack serves only a failed load; an ad that loads but cannot be shown ends in
  // RewardedFailed. It keeps its own copy of OnAdsWatched, so the move here does not empty it.
  ShowWhenLoaded(_rewardedAd, {std::move(OnAdsWatched), closed, RewardedFailed}, fallBack);
}

void AdmobAdsHandler::ShowRewardedInterstitialAd(Action OnAdsWatched) {
  if (!HasUnitId(_rewardedInterstitialAd)) return RewardedFailed();
  ShowWhenLoaded(_rewardedInterstitialAd, {std::move(OnAdsWatched), RewardedWatched, RewardedFailed}, RewardedFailed);
}

void AdmobAdsHandler::LoadRewardedAd() {
  if (!IsInitializedTo("load", _rewardedAd)) return;
  if (!HasUnitId(_rewardedAd, ", trying to load rewarded interstitial")) return LoadRewardedInterstitialAd();
  Prefetch(_rewardedAd, [this] { LoadRewardedInterstitialAd(); });
}

void AdmobAdsHandler::LoadRewardedInterstitialAd() {
  if (HasUnitId(_rewardedInterstitialAd)) Prefetch(_rewardedInterstitialAd, {});
}

void AdmobAdsHandler::LoadAppOpenAd(const Action& onAdClosed, bool forceShow) {
  // Load would replace the callbacks of a request already waiting, so a second one is turned away
  // here and its onAdClosed runs at once.
  if (!IsInitializedTo("load", appOpenAd) || IsAlreadyLoading(appOpenAd) || !HasUnitId(appOpenAd))
    return Run(onAdClosed);
  if (!forceShow)
    return Load(
        appOpenAd, [this] { DebugLogger::Log("{}", appOpenAd.words().loadedToShow); }, onAdClosed);
  // With the slot emptied, ShowWhenLoaded finds no ready ad and has to fetch a fresh one.
  // ShowAppOpenAd therefore looks for a ready ad before it comes here.
  DestroyAd(appOpenAd.ad, "old app open");
  ShowWhenLoaded(appOpenAd, {.closed = onAdClosed, .failed = onAdClosed}, onAdClosed);
}

void AdmobAdsHandler::ShowAppOpenAd(const Action& onAdClosed) {
  if (!IsInitializedTo("show", appOpenAd)) return;
  if (appOpenAd.IsReady()) return Show(appOpenAd, {.closed = onAdClosed, .failed = onAdClosed});
  LoadAppOpenAd(onAdClosed, true);
}

bool AdmobAdsHandler::IsInitializedTo(std::string_view verb, const Slot& slot) const {
  if (!isInitialized) DebugLogger::LogWarning("Cannot {} {} - not initialized", verb, slot.words().name);
  return isInitialized;
}

bool AdmobAdsHandler::HasUnitId(const Slot& slot, std::string_view remedy) const {
  // After a late start of the SDK there are no identifiers until the next scene.
  if (currentSceneAdsData && !UnitId(slot).empty()) return true;
  if (slot.format == AdFormat::AppOpen) {
    DebugLogger::Log("App open ad ID is null");  // an ordinary choice, and nothing to warn of
  } else {
    DebugLogger::LogWarning("{} ad ID is null{}", slot.words().capitalName, remedy);
  }
  return false;
}

// Reads currentSceneAdsData without a check, so HasUnitId must have returned true first.
const std::string& AdmobAdsHandler::UnitId(const Slot& slot) const {
  switch (slot.format) {
    case AdFormat::Interstitial: return currentSceneAdsData->CurrentPlatformInterstitialId();
    case AdFormat::Rewarded: return currentSceneAdsData->CurrentPlatformRewardedId();
    case AdFormat::RewardedInterstitial: return currentSceneAdsData->CurrentPlatformRewardedInterId();
    default: return currentSceneAdsData->CurrentPlatformAppOpenId();
  }
}

}  // namespace Boltrix3D
