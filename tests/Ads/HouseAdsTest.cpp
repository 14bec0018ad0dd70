/*
 * Runs the house ads within the whole game, from requests and rewards to the layout of the banner
 * and the display ad. With Audience::Person a test taps and presses for itself; the other
 * audiences bring an ad to its end without it. Full-screen ads must hold the game while they are
 * open and release it afterwards, whichever way they close. Later tests check that consent is
 * kept, that the banner covers no control, and that texts can be read in all languages.
 */
#include <thread>

#include "Ads/AdsTest.h"
#include "Ads/House/HouseAdStage.h"
#include "Ads/House/HouseAds.h"
#include "Core/PlayerData.h"
#include "Engine/Async/Jobs.h"
#include "Engine/Input/Input.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Runtime/Screen.h"
#include "Engine/UI/HitArea.h"
#include "Game/Screw/ScrewHandler.h"
#include "Scenes/Kit/Theme.h"
#include "Support/TemporaryFolder.h"

namespace Boltrix3D {

namespace {

using testing::IsEmpty;

class HouseAdsTest : public AdsTest {
 protected:
  // A tap here closes an interstitial, or a rewarded ad that has paid, but not one still counting
  // down.
  static constexpr Vec2 kBesideTheCard{8, 900};

  void SitDown() {
    EnterQuietScene();
    // The person comes after the start; ConsentIsAskedOnce has one from the beginning and meets
    // the consent question.
    driver().SetAudience(Audience::Person);
  }
};

TEST_F(HouseAdsTest, ARewardedAdPaysOnlyAfterItsCountdown) {
  SitDown();
  RequestReward();
  // The countdown ends between 2.5 and 3.5 seconds: here closing forfeits the reward, below it has
  // been paid.
  driver().Wait(2.5);
  ExpectGameHeld();
  driver().Tap(kBesideTheCard);
  driver().Press("OnClick_AdCloseBtn");
  driver().Wait(1);
  EXPECT_EQ(rewards_, 0);
  ExpectGameRuns();

  RequestReward();
  driver().Wait(3.5);
  EXPECT_EQ(rewards_, 1) << "paid while the ad still covers the game, which has its reward ready when the ad lifts";
  ExpectGameHeld();
  driver().Press("OnClick_AdContinueBtn");
  driver().Wait(1);
  EXPECT_EQ(rewards_, 1);
  ExpectGameRuns();
}

TEST_F(HouseAdsTest, AnInterstitialSwallowsKeysAndClosesAtATap) {
  SitDown();
  Service().ShowInterstitialAd();
  driver().Wait(10);
  ExpectGameHeld();
  EXPECT_TRUE(IsShown("Ad"));
  driver().Send({.type = WindowEvent::Type::KeyDown, .key = Key::Space});
  EXPECT_THAT(Input::KeysPressed(), IsEmpty());

  driver().Tap(kBesideTheCard);
  driver().Wait(1);
  ExpectGameRuns();
  // The same key now arrives, so it was the ad that kept it from the game before.
  driver().Send({.type = WindowEvent::Type::KeyDown, .key = Key::Space});
  EXPECT_TRUE(Input::KeyWentDown(Key::Space));
}

TEST_F(HouseAdsTest, AnAdAskedForAsTheLastOneClosesKeepsItsPauseAndItsReward) {
  SitDown();
  for (int ad = 0; ad < 2; ++ad) {
    RequestReward();
    driver().Wait(3.5);
    ExpectGameHeld();
    driver().Tap(kBesideTheCard);
    // The second request comes a single step after the tap, while the first ad is still closing,
    // whose end must not lift the new pause.
    driver().Step();
  }
  driver().Wait(1);
  EXPECT_EQ(rewards_, 2);
  ExpectGameRuns();
}

TEST_F(HouseAdsTest, ASecondAdCannotOpenOverTheFirst) {
  SitDown();
  RequestReward();
  // This request is dropped, not queued: once the first ad closes, the game runs.
  Service().ShowInterstitialAd();
  driver().Wait(3.5);
  ExpectGameHeld();
  driver().Tap(kBesideTheCard);
  driver().Wait(1);
  EXPECT_EQ(rewards_, 1);
  ExpectGameRuns();
}

// Nothing waits for the SDK's threads here, as in the real game.
TEST_F(HouseAdsTest, EveryScriptedEndingHoldsWhileTheThreadsRunFree) {
  EnterQuietScene();
  Jobs::SetPatience({});
  for (const Audience audience : {Audience::Unreachable, Audience::ClosesEarly, Audience::WatchesToTheEnd}) {
    driver().SetAudience(audience);
    for (int round = 0; round < 5; ++round) {
      RequestReward();
      ASSERT_TRUE(driver().WaitUntil(
          [] {
            // Frames may pass much faster than real time, so each check yields a little of it to
            // let the SDK's threads run.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return SceneTakesInput();
          },
          600));
      ExpectGameRuns();
    }
    // The count runs on across audiences, so the one that pays has to come last for the zeros to
    // hold.
    EXPECT_EQ(rewards_, audience == Audience::WatchesToTheEnd ? 5 : 0);
  }
}

TEST_F(HouseAdsTest, AReportThatThrowsHoldsUpNoneAfterIt) {
  EnterQuietScene();
  HouseAds sdk;
  sdk.audience = Audience::WatchesToTheEnd;
  std::shared_ptr<FullScreenAd> ad;
  sdk.Load(AdFormat::Rewarded, "", [&ad](std::shared_ptr<FullScreenAd> loaded, const std::string&) { ad = loaded; });
  ASSERT_TRUE(driver().WaitUntil([&ad] { return ad != nullptr; }));

  std::atomic<int> rewards = 0;
  std::atomic<bool> closed = false;
  // The first report throws, and the reward and the close must still come, the reward once.
  ad->Show({.opened = [] { throw std::runtime_error("a listener's fault"); },
            .closed = [&closed] { closed = true; },
            .rewardEarned = [&rewards](int, const std::string&) { ++rewards; }});
  EXPECT_TRUE(driver().WaitUntil([&closed] { return closed.load(); }, 5));
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(HouseAdStage::Instance->ShownCard(), nullptr);
}

TEST_F(HouseAdsTest, ConsentIsAskedOnce) {
  // One folder serves both launches, so the second finds the answer given in the first.
  const TemporaryFolder data;
  for (const bool firstRun : {true, false}) {
    Launch({.dataFolder = data.Path()}).SetAudience(Audience::Person);
    EnterQuietScene();
    ASSERT_EQ(CanPress("OnClick_ConsentAllowBtn"), firstRun);
    if (firstRun) driver().Press("OnClick_ConsentAllowBtn");
    EXPECT_THAT(PressableButtons(), IsEmpty());
  }
  TearDown();  // saves, while the folder is still there
}

TEST_F(HouseAdsTest, TheBannerComesOnlyWithTheLevelAndNotOverItsLoadingScreen) {
  const auto bannerShows = [] { return HitArea::At({Screen::Width() / 2, 5})->object().name == "Banner"; };
  driver().Start();
  driver().WaitUntil([] { return Service().isFirebaseProcessDone; });
  PlayerData::CurrentLevel.Set(7);
  Scenes::Load(SceneName::kGame);
  driver().WaitUntil([] { return ScrewHandler::Instance && ScrewHandler::Instance->loadingPanel->IsActive(); });
  // The limit of 600 frames turns a loading screen that never leaves into a failure instead of an
  // endless loop.
  for (int frame = 0; ScrewHandler::Instance->loadingPanel->IsActive(); ++frame, driver().Step()) {
    ASSERT_LT(frame, 600);
    EXPECT_FALSE(bannerShows()) << frame;
  }
  driver().Wait(1);
  EXPECT_TRUE(bannerShows());
}

TEST_F(HouseAdsTest, TheBannerAndTheDisplayAdCoverNoControl) {
  for (const PixelSize size : {PixelSize{540, 1260}, {540, 960}, {720, 960}}) {
    Launch({.size = size}).Configure(R"({"extra": {"app_ImmersiveShowStatus": 1}})");
    EnterLevel(7);
    Service().LoadBannerADS();
    driver().Wait(1);
    EXPECT_EQ(HitArea::At({Screen::Width() / 2, 5})->object().name, "Banner");

    const std::vector<ButtonSighting> buttons = PressableButtons();
    const auto sign = std::ranges::find(buttons, "OnAdClicked", &ButtonSighting::name);
    ASSERT_NE(sign, buttons.end());
    const Vec2 zoom = Screen::Size() / Screen::kReferenceSize;
    const float bannerTop = Screen::Height() - Theme::kBannerHeight * std::min(zoom.x, zoom.y);
    for (const ButtonSighting& button : buttons) {
      EXPECT_LE(button.centre.y + button.size.y / 2, bannerTop) << button.name;
      // The gap is the distance between centres less half of both sizes: centres 100 apart with
      // widths 60 and 80 leave 30. A gap of zero or more on one axis is enough.
      const Vec2 gap = glm::abs(button.centre - sign->centre) - (button.size + sign->size) / 2.0f;
      EXPECT_TRUE(&button == &*sign || gap.x >= 0 || gap.y >= 0) << button.name;
    }
  }
}

TEST_F(HouseAdsTest, TheDisplayAdFollowsItsOwnSwitchAndHidesWhenItFails) {
  // The switch is unset in the first case; in the second it works although the general ad status
  // is 0; in the third it is set but the ad cannot be had.
  const struct {
    const char* patch;
    Audience audience;
    bool shown;
  } cases[] = {{"{}", Audience::WatchesToTheEnd, false},
               {R"({"extra": {"app_ImmersiveShowStatus": 1}, "admobAdsConfig": {"ad_showAdStatus": 0}})",
                Audience::WatchesToTheEnd, true},
               {R"({"extra": {"app_ImmersiveShowStatus": 1}})", Audience::Unreachable, false}};
  for (const auto& [patch, audience, shown] : cases) {
    Launch().Configure(patch);
    driver().SetAudience(audience);
    EnterLevel(2);
    driver().Wait(0.5);
    EXPECT_EQ(CanPress("OnAdClicked"), shown) << patch;
  }
}

TEST_F(HouseAdsTest, EveryAdvertAndPanelCanBeReadInEveryLanguage) {
  SitDown();
  for (int advert = 0; advert < 4; ++advert) {
    RequestReward();
    Service().LoadBannerADS();
    // Even rounds read the ad after its countdown, odd ones while it still runs.
    driver().Wait(advert % 2 ? 1 : 4);
    for (const Ref<Object>& panel : {Service().noAdsAvailable, Service().networkNotAvailable}) panel->SetActive(true);
    driver().Wait(0.5);  // for the notices to come to rest
    for (const std::string& locale : Localization::Locales()) {
      Localization::SelectLocale(locale);
      EXPECT_THAT(HardToReadTexts(), IsEmpty()) << locale << ", advert " << advert;
    }
    Service().networkNotAvailable->SetActive(false);
    driver().Press("OnClick_AdCloseBtn");
    driver().Wait(1);
  }
}

}  // namespace

}  // namespace Boltrix3D
