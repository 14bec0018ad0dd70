#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include "Ads/FirebaseJsonData.h"
#include "Engine/Async/Task.h"
#include "Engine/Input/PressHold.h"
#include "Engine/Scene/Component.h"

namespace Boltrix3D {

class AdmobAdsHandler;
class GameStarter;

// The service that outlives every scene. It runs the start-up, holds the configuration in force and takes every
// request for an ad.
class AdsManager : public Component {
 public:
  static inline Ref<AdsManager> instance;
  static constexpr const char* kRemoteParameter = "Boltrix3d";  // holds the configuration record

  Ref<AdmobAdsHandler> _adMobAdsHandler;
  std::string _defaultAdsData;  // the packaged configuration text
  FirebaseJsonData _firebaseJsonData;
  Ref<Object> adsLoading, noAdsAvailable, networkNotAvailable, updatePanel;
  Ref<GameStarter> gameStarter;

  bool isAdmobInitialized = false;
  bool isSplashScreenShowing = true;   // until the start-up scene is left
  bool isFirebaseProcessDone = false;  // the configuration is final

  // While this is set, a return to the game shows no app-open ad. Whoever sends the player to another screen sets it,
  // and starts ResetFullscreenFlagAfterDelay. Static, since the ad SDK's threads set it and may outlive the service.
  static inline std::atomic<bool> isShowingFullScreenAd = false;

  // `OnAdsWatched` runs once if the player earns the reward, possibly while the ad still holds the game, else never.
  // Presses are held from the request until the reward is paid or the ad has ended without it; a reward that takes
  // time to arrive holds them for itself.
  void ShowRewardedAd(std::function<void()> OnAdsWatched);
  void ShowInterstitialAd();
  // The banner stays until the scene changes.
  void LoadBannerADS();
  void DestroyBanner();
  // Fetches a rewarded ad ahead of the request.
  void LoadRewardAd();
  // The ads of the loading bar.
  void LoadSplashAD();
  void LoadAppOpenADS();
  // Stops with the component that it is started on.
  Routine ResetFullscreenFlagAfterDelay();

  bool IsCurrentPlaterformAdsEnabled() const { return IsAdsEnabled(); }
  bool IsDisplayAdEnabled() const { return _firebaseJsonData.extra.app_ImmersiveShowStatus == 1; }
  static bool IsNetworkOff();

  // True when loading must stop: the update panel is up, or the player was sent to another application.
  bool CheckUpdateStatus();
  bool isVersionMatched() const;
  // Keeps digits and dots.
  static std::string SanitizeVersion(std::string version);

  // How requests ended, told by the adapter.
  void RaiseOnInterstitialAdsFailed() { CloseLoadingPanel(); }
  void RaiseOnInterstitialAdsDisplayed() { CloseLoadingPanel(); }
  void RaiseRewardedVideoAdsWatched() { EndRewardedRequest(); }
  // Any full-screen ad now covers the overlay, which would otherwise flash between the ad's end and its outcome.
  void RaiseFullScreenAdOpened() { CloseLoadingPanel(); }
  void RaiseRewardedVideoAdsFailed();

 private:
  static constexpr const char* kStartUpScene = "Initial";

  void OnCreate() override;
  void OnStart() override { StartUp(); }
  void OnApplicationPause(bool paused) override;

  // AdsManagerStartUp.cpp
  Task<> StartUp();
  void FetchDefaultData();
  Task<> InitializeFirebaseAndFetchRemoteConfig();
  Task<> FetchRemoteConfig();
  Task<> InitializeAdsSdkAsync();
  void InitializeAdMobConsent();
  void OnConsentInfoUpdated(const std::string& error);

  // AdsManager.cpp
  Routine CheckNetworkRoutine();
  void OnSceneLoaded(const std::string& sceneName);
  void OnSceneChanged(const std::string& sceneName);

  // AdsManagerPlacements.cpp
  bool IsAdsEnabled() const { return _firebaseJsonData.admobAdsConfig.ad_showAdStatus != 0; }
  bool CanRequestAds() const { return IsAdsEnabled() && !IsNetworkOff(); }
  bool CanShowAppOpenAd() const { return CanRequestAds(); }
  void CloseLoadingPanel();
  void EndRewardedRequest();
  void ShowNoAdNotice();
  Routine AdsLoadFailed();
  Routine ShowAppOpenAdOnce(float delay);
  Routine ReleaseAppOpenLockAfterDelay();

  bool isNetworkPopup = false;  // the network panel has been shown
  bool isAppInBackground = false;
  // Set from a return to the game until shortly after its ad has ended, which keeps a second one from starting.
  std::optional<RoutineHandle> appOpenRoutine;
  RoutineHandle notice_;
  PressHold::Handle rewardedRequest_;
};

}  // namespace Boltrix3D
