#pragma once

#include "Ads/House/Audience.h"
#include "Platform/AdSdk.h"

namespace Boltrix3D {

// The desktop's ad SDK: adverts for the game's own features, put on the screen by HouseAdStage. Nothing leaves the
// machine. Like a phone's SDK, it answers from another thread.
class HouseAds final : public AdSdk {
 public:
  Audience audience = Audience::Person;

  void Initialize(std::function<void(const AdapterStates&)> completed) override;
  void UpdateConsentInfo(AdOutcome updated) override;
  ConsentStatus GetConsentStatus() const override;
  void ShowConsentFormIfRequired(AdOutcome dismissed) override;
  void Load(AdFormat format, const std::string& unitId, Loaded loaded) override;
  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) override;
  void InitializeDisplayAds() override {}
  void LoadDisplayAd(const std::string& unitId, AdOutcome loaded) override;

 private:
  std::string LoadError() const { return audience == Audience::Unreachable ? "no fill" : ""; }
};

}  // namespace Boltrix3D
