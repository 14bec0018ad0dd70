/*
 * Answers the ad SDK's calls locally: the audience alone decides whether a load succeeds, and
 * HouseAdStage supplies what is shown. Outcomes go through Jobs::Post instead of being called in
 * place. A load makes only a light HouseFullScreenAd; its card is built in Show.
 */
#include "Ads/House/HouseAds.h"

#include "Ads/House/HouseAdStage.h"
#include "Engine/Async/Jobs.h"

namespace Boltrix3D {

namespace {

class HouseFullScreenAd final : public FullScreenAd {
 public:
  HouseFullScreenAd(const HouseAds& sdk, bool rewarded) : sdk_(sdk), rewarded_(rewarded) {}

  // One load allows one attempt: Show spends the ad even when it is refused because another is up.
  bool CanShow() const override { return !spent_; }

  void Show(Events events) override {
    spent_ = true;
    HouseAdStage& stage = *HouseAdStage::Instance;
    // This must come before ShowCard, which would replace the stage's reference to the card on
    // screen.
    if (stage.ShownCard()) return Jobs::Post([events] { events.failedToShow("another ad is showing"); });
    card_ = stage.ShowCard(rewarded_);
    card_->Play(sdk_.audience, std::move(events));
  }

  void Destroy() override {
    spent_ = true;
    if (card_) card_->object().Destroy();
  }

 private:
  // Held by reference, so the HouseAds must outlive the ads it loads.
  const HouseAds& sdk_;
  const bool rewarded_;
  bool spent_ = false;
  Ref<HouseAdCard> card_;
};

class HouseBanner final : public BannerView {
 public:
  void Load(AdOutcome) override {
    // Without this, a second Load would leave the earlier banner on the screen with nothing
    // referring to it.
    Destroy();
    banner_ = HouseAdStage::Instance->ShowBanner();
  }

  void Destroy() override {
    if (!banner_) return;
    // A change of scene is drawn before the next frame's destruction.
    banner_->SetActive(false);
    banner_->Destroy();
  }

 private:
  Ref<Object> banner_;
};

}  // namespace

void HouseAds::Initialize(std::function<void(const AdapterStates&)> completed) {
  Jobs::Post([completed] { completed({{"House ads", true}}); });
}

void HouseAds::UpdateConsentInfo(AdOutcome updated) {
  Jobs::Post([updated] { updated(""); });
}

ConsentStatus HouseAds::GetConsentStatus() const {
  return HouseAdStage::HasConsentAnswer() ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void HouseAds::ShowConsentFormIfRequired(AdOutcome dismissed) {
  const auto report = [dismissed] { Jobs::Post([dismissed] { dismissed(""); }); };
  if (HouseAdStage::HasConsentAnswer()) return report();
  HouseAdStage::Instance->AskForConsent(report);
  // A script taps nothing, so it declines at once. AskForConsent has to come first, as it stores
  // the callback that declining runs.
  if (audience != Audience::Person) HouseAdStage::Instance->OnClick_ConsentDeclineBtn();
}

void HouseAds::Load(AdFormat format, const std::string&, Loaded loaded) {
  const std::string error = LoadError();
  const bool rewarded = format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
  // The ad is null exactly when there is an error text, so a listener can test either.
  const auto ad = error.empty() ? std::make_shared<HouseFullScreenAd>(*this, rewarded) : nullptr;
  Jobs::Post([loaded, ad, error] { loaded(ad, error); });
}

std::unique_ptr<BannerView> HouseAds::CreateBanner(const std::string&) { return std::make_unique<HouseBanner>(); }

void HouseAds::LoadDisplayAd(const std::string&, AdOutcome loaded) {
  Jobs::Post([loaded, error = LoadError()] { loaded(error); });
}

}  // namespace Boltrix3D
