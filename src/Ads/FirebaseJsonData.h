#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Boltrix3D {

// The configuration record; docs/operating.md explains each field. Field names are the JSON keys.

// The ads shown during the loading bar.
struct SplashAdsSetting {
  int ad_showAdStatus = 0;
  int app_splashAd = 0;  // 1: an interstitial; 0: an app-open ad
  int app_EnableBanner = 0, app_EnableInter = 0, app_EnableAppOpen = 0;
};

struct Extra {
  int app_SkipMenuScene = 0;
  int app_TotalLevel = 0;
  int app_SkipSplashScreen = 0;
  std::string assetBundleVersion;
  std::string assetBundleDataLoadURLAndroid;
  std::vector<int> levelInter;  // played levels whose win is followed by an interstitial
  int app_ImmersiveShowStatus = 0;
  int FreeGiftTreasureLimit = 0;
  int storyLevelCounter = 0;
};

// One scene's ad unit identifiers. An empty one switches its format off there.
struct AdmobSceneData {
  std::string BannerAdId, InterstitialAdId, RewardedAdId, RewardedInterAdId, AppOpenAdId;
  std::string BannerAdId_ios, InterstitialAdId_ios, RewardedAdId_ios, RewardedInterAdId_ios, AppOpenAdId_ios;

  const std::string& CurrentPlatformBannerId() const { return BannerAdId; }
  const std::string& CurrentPlatformInterstitialId() const { return InterstitialAdId; }
  const std::string& CurrentPlatformRewardedId() const { return RewardedAdId; }
  const std::string& CurrentPlatformRewardedInterId() const { return RewardedInterAdId; }
  const std::string& CurrentPlatformAppOpenId() const { return AppOpenAdId; }
};

struct AdmobDataContainer {
  int ad_showAdStatus = 0;  // the master switch
  int ad_showAdStatusIOS = 0;
  std::optional<AdmobSceneData> Initial, Menu, Game;

  // Null for a scene without an entry.
  const AdmobSceneData* TryGetValue(std::string_view sceneName) const;
};

struct FirebaseJsonData {
  std::string app_privacyPolicyLink;
  int app_needInternet = 0;
  int app_updateAppDialogStatus = 0;
  std::string app_versionCodeAndroid;
  int app_redirectOtherAppStatus = 0;
  std::string app_newPackageName;
  SplashAdsSetting splashAdsSetting;
  Extra extra;
  AdmobDataContainer admobAdsConfig;

  // Keys match whatever their letter case, and unknown ones are ignored. Throws for malformed JSON, a value of the
  // wrong type, or a missing sub-record. Safe on any thread.
  static FirebaseJsonData Parse(std::string_view text);
};

}  // namespace Boltrix3D
