/*
 * Plays an ad from load to close as `ending` says. Load notes the unit and sends its answer
 * through Answer, which posts it as a job or keeps it for Release. Show notes the format and posts
 * a job, in which Play raises the events in order. `ending` is read anew at the load, at CanShow
 * and at Show, so a test must set it before the stage it is meant for.
 */
#pragma once

#include <set>
#include <stdexcept>
#include <vector>

#include "Engine/Async/Jobs.h"
#include "Platform/AdSdk.h"

namespace Boltrix3D {

// An ad SDK that goes wrong to order, in ways that the house ads cannot. It calls back from other threads.
class FakeAdSdk : public AdSdk {
 public:
  enum class Ending {
    Paid,
    PaidTwice,
    PaidAfterClosing,
    ClosedEarly,
    FailsToLoad,
    Expired,
    FailsToShow,
    FailsOnceOpen,
    Throws
  };

  Ending ending = Ending::Paid;
  std::set<AdFormat> unavailable;
  bool holding = false;  // the start and the loads wait for Release
  std::vector<AdFormat> shown;
  std::vector<std::string> loadedUnits;
  int undestroyedShownAds = 0, banners = 0;

  void Release() {
    // Cleared first, so that requests made by the answers are not held in their turn.
    holding = false;
    for (auto& answer : std::exchange(held_, {})) Jobs::Post(std::move(answer));
  }

  void Initialize(std::function<void(const AdapterStates&)> completed) override {
    Answer([completed] { completed({}); });
  }

  void Load(AdFormat format, const std::string& unitId, Loaded loaded) override {
    loadedUnits.push_back(unitId);
    if (ending == Ending::FailsToLoad || unavailable.contains(format))
      return Answer([loaded] { loaded(nullptr, "no fill"); });
    Answer([loaded, ad = std::make_shared<Ad>(*this, format)] { loaded(ad, ""); });
  }

  // The banner gets a reference to the counter, so the SDK has to outlive it.
  std::unique_ptr<BannerView> CreateBanner(const std::string&) override { return std::make_unique<Banner>(banners); }
  void UpdateConsentInfo(AdOutcome) override {}
  ConsentStatus GetConsentStatus() const override { return ConsentStatus::NotRequired; }
  void ShowConsentFormIfRequired(AdOutcome) override {}
  void InitializeDisplayAds() override {}
  void LoadDisplayAd(const std::string&, AdOutcome) override {}

 private:
  struct Banner : BannerView {
    explicit Banner(int& liveCount) : live(++liveCount) {}
    void Load(AdOutcome) override {}
    void Destroy() override { --live; }

    int& live;
  };

  struct Ad : FullScreenAd {
    Ad(FakeAdSdk& owner, AdFormat adFormat) : sdk(owner), format(adFormat) {}

    bool CanShow() const override { return !spent && sdk.ending != Ending::Expired; }
    // `spent` counts as 1 or 0, so an ad that was never shown leaves the total alone.
    void Destroy() override { sdk.undestroyedShownAds -= spent; }
    void Show(Events events) override {
      // All is noted before the throw, so an ad that throws still has to be destroyed.
      spent = true;
      ++sdk.undestroyedShownAds;
      sdk.shown.push_back(format);
      if (sdk.ending == Ending::Throws) throw std::runtime_error("broken");
      // The job gets its own copy of the ending, which a later change by the test does not reach.
      Jobs::Post([events, ending = sdk.ending] { Play(events, ending); });
    }

    FakeAdSdk& sdk;
    AdFormat format;
    bool spent = false;
  };

  static void Play(const FullScreenAd::Events& events, Ending ending) {
    // PaidTwice runs opened, rewardEarned, closed, rewardEarned.
    if (ending != Ending::FailsToShow) events.opened();
    if (ending == Ending::FailsToShow || ending == Ending::FailsOnceOpen) return events.failedToShow("broken");
    if (ending == Ending::Paid || ending == Ending::PaidTwice) events.rewardEarned(1, "coin");
    events.closed();
    if (ending == Ending::PaidAfterClosing || ending == Ending::PaidTwice) events.rewardEarned(1, "coin");
  }

  void Answer(std::function<void()> answer) {
    holding ? held_.push_back(std::move(answer)) : Jobs::Post(std::move(answer));
  }

  std::vector<std::function<void()>> held_;
};

}  // namespace Boltrix3D
