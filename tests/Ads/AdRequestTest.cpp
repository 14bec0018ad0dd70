/*
 * Sends ad requests through the game's ad service to a scripted SDK and checks that the game runs
 * on afterwards. A typical test sets how the SDK is to answer, enters a scene without ads of its
 * own, asks for one and lets the driver's time pass. With `holding` set the answers wait for
 * Release, which plays a slow SDK. The SDK's records of loads and shown ads are then compared with
 * the rewards and the notice.
 */
#include <fmt/core.h>

#include "Ads/AdsTest.h"
#include "Ads/FakeAdSdk.h"
#include "Engine/Render/Graphic.h"

namespace Boltrix3D {

namespace {

using enum AdFormat;
using enum FakeAdSdk::Ending;
using testing::ElementsAre;
using testing::IsEmpty;

class AdRequestTest : public AdsTest {
 protected:
  // The fixture keeps its own hold on the SDK to script it and read its records. Calling this
  // again relaunches the game with the same SDK, so those records carry over.
  void SetUp() override {
    Launch({.adjustServices = [this](Services& services) { services.ads = sdk_; }});
  }

  std::shared_ptr<FakeAdSdk> sdk_ = std::make_shared<FakeAdSdk>();
};

class EveryFormatTest : public AdRequestTest, public testing::WithParamInterface<AdFormat> {
 protected:
  bool IsRewarded() const { return GetParam() == Rewarded || GetParam() == RewardedInterstitial; }

  // Asks as the game does, and checks what must hold however the request ends.
  void RequestAndExpect(bool paid, bool failed) {
    // Rewarded loads are made to fail, so that a reward can come only from the format under test.
    if (GetParam() == RewardedInterstitial) sdk_->unavailable = {Rewarded};
    rewards_ = 0;
    sdk_->shown.clear();
    if (IsRewarded()) RequestReward();
    if (GetParam() == Interstitial) Service().ShowInterstitialAd();
    if (GetParam() == AppOpen) LeaveAndReturn();
    driver().Wait(1.5);
    ExpectGameRuns();
    // The bool counts as 0 or 1, so an ad that reports its reward twice must still pay once.
    EXPECT_EQ(rewards_, paid && IsRewarded());
    // A failed interstitial or app open ad raises no notice; only a failed reward does.
    EXPECT_EQ(NoticeShows(), failed && IsRewarded());
    EXPECT_EQ(sdk_->undestroyedShownAds, 0);
    driver().Wait(2.1);
    EXPECT_FALSE(NoticeShows());
    EXPECT_FALSE(AdsManager::isShowingFullScreenAd);
  }
};

// One after the other in one run, so that an ending which leaves something stuck fails the next.
TEST_P(EveryFormatTest, EveryEndingGivesTheGameBack) {
  const struct {
    FakeAdSdk::Ending ending;
    // An ad counts as shown once Show is called, so this is true even where Show throws or fails.
    bool shown, paid, failed;
  } cases[] = {
      {FailsToLoad, false, false, true},  {Expired, false, false, true},         {FailsToShow, true, false, true},
      {FailsOnceOpen, true, false, true}, {Throws, true, false, true},           {ClosedEarly, true, false, false},
      {PaidTwice, true, true, false},     {PaidAfterClosing, true, true, false}, {Paid, true, true, false}};
  EnterQuietScene();
  for (const auto& [ending, shown, paid, failed] : cases) {
    SCOPED_TRACE(static_cast<int>(ending));
    sdk_->ending = ending;
    RequestAndExpect(paid, failed);
    // `shown` is the length here: true gives a list of one format, false an empty list.
    EXPECT_EQ(sdk_->shown, std::vector(shown, GetParam()));
  }
}

TEST_P(EveryFormatTest, AnEmptyIdentifierLoadsNothing) {
  driver().Configure(R"({"admobAdsConfig": {"Menu":
      {"InterstitialAdId": "", "RewardedAdId": null, "RewardedInterAdId": "", "AppOpenAdId": null}}})");
  EnterQuietScene();
  RequestAndExpect(false, true);
  // The SDK notes a unit before it answers, so an empty list means that no load was tried.
  EXPECT_THAT(sdk_->loadedUnits, IsEmpty());
}

TEST_P(EveryFormatTest, ALateSdkServesAdsFromTheNextScene) {
  sdk_->holding = true;
  EnterQuietScene();
  EXPECT_LT(Time::RealNow(), 2 + 1.6 + 0.2);
  RequestAndExpect(false, true);

  sdk_->Release();
  driver().Wait(0.1);
  ASSERT_TRUE(Service().isAdmobInitialized);
  // Being initialized is not enough: this scene still gets no ad, and the reload below brings the
  // first.
  RequestAndExpect(false, true);

  Scenes::Reload();
  driver().Step();
  RequestAndExpect(true, false);
  EXPECT_THAT(sdk_->shown, ElementsAre(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Ads, EveryFormatTest, testing::Values(Interstitial, Rewarded, RewardedInterstitial, AppOpen));

TEST_F(AdRequestTest, ARequestThatMeetsAPrefetchIsShownOrFallsBack) {
  EnterQuietScene();
  for (const AdFormat expected : {RewardedInterstitial, Rewarded}) {
    // The other format is out of stock, so the first round must end in a rewarded interstitial and
    // the second in a rewarded ad.
    sdk_->unavailable = {expected == Rewarded ? RewardedInterstitial : Rewarded};
    sdk_->holding = true;
    Service().LoadRewardAd();
    RequestReward();
    driver().Wait(0.5);
    EXPECT_TRUE(Service().adsLoading->IsActive());
    sdk_->Release();
    driver().Wait(1);
    ExpectGameRuns();
  }
  EXPECT_THAT(sdk_->shown, ElementsAre(RewardedInterstitial, Rewarded));
  EXPECT_EQ(rewards_, 2);
}

// The overlay takes presses from the request on, but is seen only in a wait that lasts: an ad that is ready opens a
// frame later and leaves no flash of it, while one that keeps the player waiting shows it.
TEST_F(AdRequestTest, TheWaitingOverlayIsSeenOnlyInAWaitThatLasts) {
  const auto overlaySeen = [] {
    return std::ranges::any_of(Service().adsLoading->AllInChildren<Graphic>(),
                               [](const Ref<Graphic>& graphic) { return graphic->IsRunning(); });
  };
  EnterQuietScene();
  sdk_->holding = true;
  RequestReward();
  driver().Wait(0.5);
  EXPECT_TRUE(overlaySeen());
  sdk_->Release();
  driver().Wait(1.5);
  ExpectGameRuns();

  // The closed ad has fetched the next one.
  RequestReward();
  EXPECT_TRUE(Service().adsLoading->IsActive());
  for (int frame = 0; frame < 3; ++frame, driver().Step()) EXPECT_FALSE(overlaySeen()) << frame;
  driver().Wait(1.5);
  ExpectGameRuns();
  EXPECT_EQ(rewards_, 2);
}

// The notice of a failed request leaves after a while of game time, which a later request's wait may span.
TEST_F(AdRequestTest, ANoticeThatLeavesTakesNoLaterRequestsOverlayWithIt) {
  EnterQuietScene();
  sdk_->ending = FailsToLoad;
  RequestReward();
  driver().Wait(0.5);
  ASSERT_TRUE(NoticeShows());

  sdk_->ending = Paid;
  sdk_->holding = true;
  RequestReward();
  // The first notice is due to leave within these two seconds, while the second request still
  // waits.
  driver().Wait(2);
  EXPECT_FALSE(NoticeShows());
  EXPECT_TRUE(Service().adsLoading->IsActive());
  sdk_->Release();
  driver().Wait(1.5);
  ExpectGameRuns();
  EXPECT_EQ(rewards_, 1);
}

TEST_F(AdRequestTest, TwoQuickInterstitialRequestsShowOneAd) {
  EnterQuietScene();
  Service().ShowInterstitialAd();
  Service().ShowInterstitialAd();
  driver().Wait(2);
  EXPECT_EQ(sdk_->loadedUnits.size(), 1);
  EXPECT_THAT(sdk_->shown, ElementsAre(Interstitial));
}

TEST_F(AdRequestTest, ARewardForASceneThatWasLeftEndsQuietly) {
  EnterQuietScene();
  sdk_->holding = true;
  // The panel belongs to the scene that the reload below ends, so it is gone by the time the ad
  // pays.
  Service().ShowRewardedAd([panel = Ref(Object::Create("Panel"))] { panel->SetActive(false); });
  Scenes::Reload();
  driver().Step();
  sdk_->Release();
  driver().Wait(1);
  EXPECT_THAT(sdk_->shown, ElementsAre(Rewarded));
  ExpectGameRuns();
}

TEST_F(AdRequestTest, WithoutAdsOrNetworkARewardedRequestOnlyShowsTheNotice) {
  // 0 turns ads off and 1 leaves them on without a network. 2 is online and counts as enabled, yet
  // nothing may be loaded under it either.
  for (const int masterSwitch : {0, 1, 2}) {
    SetUp();
    driver().Configure(fmt::format(R"({{"admobAdsConfig": {{"ad_showAdStatus": {}}}}})", masterSwitch));
    EnterQuietScene();
    driver().reachability().online = masterSwitch != 1;
    EXPECT_EQ(Service().IsCurrentPlaterformAdsEnabled(), masterSwitch != 0);
    RequestReward();
    Service().ShowInterstitialAd();
    Service().LoadBannerADS();
    driver().Wait(1);
    EXPECT_TRUE(NoticeShows());
    ExpectGameRuns();
  }
  EXPECT_THAT(sdk_->loadedUnits, IsEmpty());
  EXPECT_EQ(sdk_->banners + rewards_, 0);
}

TEST_F(AdRequestTest, AnAppOpenAdNeverFollowsAnotherAdOrItself) {
  EnterQuietScene();
  Service().ShowInterstitialAd();
  driver().Wait(2);
  LeaveAndReturn();
  driver().Wait(2);
  // The first return after the interstitial brings no app open ad; the next one does, and the
  // return 0.3 seconds after that adds none.
  EXPECT_THAT(sdk_->shown, ElementsAre(Interstitial));

  LeaveAndReturn();
  driver().Wait(0.3);
  LeaveAndReturn();
  driver().Wait(5);
  EXPECT_THAT(sdk_->shown, ElementsAre(Interstitial, AppOpen));
}

TEST_F(AdRequestTest, ASceneWithoutAnEntryLosesTheBannerAndKeepsTheIdentifiers) {
  driver().Configure(R"({"admobAdsConfig": {"Menu": {"InterstitialAdId": "of the menu"}}})");
  EnterQuietScene();
  Service().LoadBannerADS();
  Service().LoadBannerADS();
  EXPECT_EQ(sdk_->banners, 1);

  Scenes::Register(SceneName::kStoryLevel, [] {});
  Scenes::Load(SceneName::kStoryLevel);
  driver().Step();
  Service().ShowInterstitialAd();
  EXPECT_EQ(sdk_->banners, 0);
  // The story level has no entry, so its request falls back on the identifier left from the menu.
  EXPECT_THAT(sdk_->loadedUnits, ElementsAre("of the menu"));
}

TEST_F(AdRequestTest, TheLoadingBarShowsTheAdsThatItsSettingsName) {
  const struct {
    int status, kind, banners;
    std::vector<AdFormat> shown;
  } cases[] = {{0, 1, 0, {}}, {1, 1, 1, {Interstitial}}, {1, 0, 1, {AppOpen}}, {1, 2, 0, {}}};
  for (const auto& [status, kind, banners, shown] : cases) {
    SetUp();
    driver().Configure(fmt::format(R"({{"splashAdsSetting": {{"ad_showAdStatus": {}, "app_splashAd": {},
        "app_EnableBanner": 1, "app_EnableInter": 1, "app_EnableAppOpen": 1}}}})",
                                   status, kind));
    driver().Start();
    driver().Wait(1.2);
    EXPECT_EQ(sdk_->banners, banners);
    driver().Until(SceneName::kMenu);
    // The exchange empties the record for the next case, since SetUp keeps the SDK.
    EXPECT_EQ(std::exchange(sdk_->shown, {}), shown);
    EXPECT_EQ(sdk_->banners, 0);
    ExpectGameRuns();
  }
}

TEST_F(AdRequestTest, TheQueueOutlivesAnErrorAndRunsWhatIsAddedMeanwhile) {
  EnterQuietScene();
  const AdmobAdsHandler& adapter = *Service()._adMobAdsHandler;
  std::string order;
  adapter.RunOnMainThread([] { throw std::runtime_error("broken"); });
  // Calling an empty std::function throws, so this task must not stop the queue either.
  adapter.RunOnMainThread({});
  // This adds b while the queue is being run; it goes behind a, but still has its turn within the
  // one Step.
  adapter.RunOnMainThread([&] { adapter.RunOnMainThread([&] { order += 'b'; }); });
  adapter.RunOnMainThread([&] { order += 'a'; });
  driver().Step();
  EXPECT_EQ(order, "ab");
}

}  // namespace

}  // namespace Boltrix3D
