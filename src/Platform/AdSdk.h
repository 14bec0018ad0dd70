#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Boltrix3D {

// Every call is made on the main thread, and every callback may come on any other. An empty error text is a success.

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

using AdOutcome = std::function<void(const std::string& error)>;

// A loaded ad, good for one showing.
class FullScreenAd {
 public:
  // A showing either opens and later closes, or fails.
  struct Events {
    std::function<void()> opened, closed;
    AdOutcome failedToShow;
    std::function<void(int amount, const std::string& type)> rewardEarned;
  };

  virtual ~FullScreenAd() = default;

  virtual bool CanShow() const = 0;
  virtual void Show(Events events) = 0;
  virtual void Destroy() = 0;
};

// A banner of the standard size, at the bottom of the screen.
class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void Load(AdOutcome failed) = 0;
  virtual void Destroy() = 0;
};

class AdSdk {
 public:
  using AdapterStates = std::map<std::string, bool>;  // whether each ad source is ready
  using Loaded = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

  virtual ~AdSdk() = default;

  virtual void Initialize(std::function<void(const AdapterStates&)> completed) = 0;

  virtual void UpdateConsentInfo(AdOutcome updated) = 0;
  virtual ConsentStatus GetConsentStatus() const = 0;
  virtual void ShowConsentFormIfRequired(AdOutcome dismissed) = 0;

  virtual void Load(AdFormat format, const std::string& unitId, Loaded loaded) = 0;
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) = 0;

  // Display ads are the ones on a surface inside a scene. Starting them is safe on any thread.
  virtual void InitializeDisplayAds() = 0;
  virtual void LoadDisplayAd(const std::string& unitId, AdOutcome loaded) = 0;
};

}  // namespace Boltrix3D
