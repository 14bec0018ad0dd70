#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "Ads/AdWording.h"
#include "Ads/DebugLogger.h"
#include "Ads/FirebaseJsonData.h"
#include "Ads/MainThreadQueue.h"
#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// Drives the ad SDK for AdsManager, and holds the game while an ad covers it. The SDK's threads touch none of its
// fields: each of their callbacks only queues its work for the main thread.
class AdmobAdsHandler : public Component {
 public:
  using Action = std::function<void()>;

  const std::shared_ptr<MainThreadQueue> mainThreadActions = std::make_shared<MainThreadQueue>();

  Task<> InitializeAsync();
  // Ads that are already loaded stay, and may be shown in the new scene.
  void LoadAdsForScene(const AdmobSceneData& sceneAdData);
  void RunOnMainThread(Action action) const { mainThreadActions->Push(std::move(action)); }

  // The banner.
  void LoadAd();
  void DestroyBannerAd();

  void ShowInterstitialAd();
  // Falls back to a rewarded interstitial.
  void ShowRewardedAd(Action OnAdsWatched);
  void LoadRewardedAd();
  // `onAdClosed` runs once, however the request ends.
  void LoadAppOpenAd(const Action& onAdClosed, bool forceShow);
  void ShowAppOpenAd(const Action& onAdClosed);

  // From an ad's showing until the game runs again.
  bool IsShowingAd() const { return !showings_.empty(); }
  // Only while an ad is on the screen: the game is seen again from its close, though still held for a moment.
  bool IsCoveringGame() const { return std::ranges::any_of(showings_, &Showing::isOpen); }

 private:
  // One format's loaded ad, or the wait for it.
  struct Slot {
    const AdFormat format;
    std::shared_ptr<FullScreenAd> ad;
    bool isLoading = false;
    Action onLoaded, onLoadFailed;

    const AdWording& words() const { return AdWording::Of(format); }
    bool IsReady() const { return ad && ad->CanShow(); }
  };

  // What follows from showing an ad. Exactly one of `closed` and `failed` runs; any may be empty.
  struct Outcomes {
    Action rewarded, closed, failed;
  };

  // An ad leaves its slot to be shown, so that its end cannot disturb the next request of its format.
  struct Showing {
    AdFormat format;
    std::shared_ptr<FullScreenAd> ad;
    Outcomes outcomes;
    bool isOpen = false;
  };

  void OnUpdate() override { mainThreadActions->Drain(); }
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;
  void OnSdkInitialized(const AdSdk::AdapterStates& adapters);
  std::array<Slot*, 4> Slots() { return {&_interstitialAd, &_rewardedAd, &_rewardedInterstitialAd, &appOpenAd}; }

  // The formats: AdmobAdsHandlerFormats.cpp.
  void ShowRewardedInterstitialAd(Action OnAdsWatched);
  void LoadRewardedInterstitialAd();
  // Logs what stands in the way of a request to `verb` that format, if anything does.
  bool IsInitializedTo(std::string_view verb, const Slot& slot) const;
  bool HasUnitId(const Slot& slot, std::string_view remedy = "") const;
  const std::string& UnitId(const Slot& slot) const;

  // What all formats share: AdmobAdsHandlerFullScreen.cpp.
  void Prefetch(Slot& slot, Action onLoadFailed);
  void ShowWhenLoaded(Slot& slot, Outcomes outcomes, Action onLoadFailed);
  static bool IsAlreadyLoading(const Slot& slot);
  // Joins the load in flight, if there is one.
  void Load(Slot& slot, Action onLoaded, Action onLoadFailed);
  void OnLoadEnded(Slot& slot, std::shared_ptr<FullScreenAd> ad, const std::string& error);
  void Show(Slot& slot, Outcomes outcomes);
  FullScreenAd::Events EventsFor(const std::weak_ptr<Showing>& showing);
  void OnOpened(const std::shared_ptr<Showing>& showing);
  void OnClosed(std::shared_ptr<Showing> showing);
  void OnFailedToShow(const std::shared_ptr<Showing>& showing, const std::string& error);
  void OnRewardEarned(const std::shared_ptr<Showing>& showing, int amount, const std::string& type);
  Routine ResumeGame(std::shared_ptr<Showing> closed);
  void ReleaseGame();
  void EndInFailure(Showing& showing);
  void End(Showing& showing, std::string_view what, Action Outcomes::*outcome);

  static void Run(const Action& action) {
    if (action) action();
  }

  // The SDK may throw; the ad is forgotten all the same.
  template <class Pointer>
  static void DestroyAd(Pointer& ad, std::string_view what) {
    try {
      if (const Pointer doomed = std::exchange(ad, nullptr)) doomed->Destroy();
    } catch (const std::exception& error) {
      DebugLogger::LogError("Error destroying {}: {}", what, error.what());
    }
  }

  bool isInitialized = false;
  std::optional<AdmobSceneData> currentSceneAdsData;
  std::unique_ptr<BannerView> _bannerView;
  Slot _interstitialAd{AdFormat::Interstitial}, _rewardedAd{AdFormat::Rewarded};
  Slot _rewardedInterstitialAd{AdFormat::RewardedInterstitial}, appOpenAd{AdFormat::AppOpen};
  std::vector<std::shared_ptr<Showing>> showings_;
};

}  // namespace Boltrix3D
