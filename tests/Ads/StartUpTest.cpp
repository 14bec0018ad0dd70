/*
 * Runs the game's start-up and ad service against canned conditions and checks what the player and
 * the service end up with. Most tests launch through one of two helpers: a JSON patch applied
 * straight to the configuration, or a real HTTP fetch from a loopback server that can answer
 * badly, late or not at all. Control then passes to the driver, which runs frames until a scene,
 * panel or button can be checked. Time is judged on two clocks, the game's own and the steady
 * clock of the machine. The last test builds its own driver outside the fixture, because it raises
 * an error on purpose.
 */
#include <fmt/core.h>

#include <thread>

#include "Ads/APISpeedTest.h"
#include "Ads/AdsTest.h"
#include "Ads/GameStarter.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Runtime/Errors.h"
#include "Engine/Scene/World.h"
#include "Platform/CrashReports.h"
#include "Platform/Desktop/Network/HttpRemoteConfig.h"
#include "Platform/LinkOpener.h"
#include "Support/LoopbackServer.h"

namespace Boltrix3D {

namespace {

using namespace std::chrono_literals;
using Fault = LoopbackServer::Fault;
using testing::ElementsAre;

// Opens whatever it is given, so that only the game's own check stands in the way.
struct RecordingLinks : LinkOpener {
  bool Open(const std::string& link) override { return opened.push_back(link), true; }

  std::vector<std::string> opened;
};

class StartUpTest : public AdsTest {
 protected:
  // Must differ from the 9 in kGoodAnswer, since the two numbers are how the tests tell packaged
  // settings from fetched ones.
  static constexpr int kPackagedGifts = 3;
  static constexpr const char* kGoodAnswer =
      R"({"Boltrix3d": {"splashAdsSetting": {}, "admobAdsConfig": {}, "extra": {"FreeGiftTreasureLimit": 9}}})";

  static int Gifts() { return Service()._firebaseJsonData.extra.FreeGiftTreasureLimit; }

  // Every start shares the one links_ recorder, so links opened in several starts within a test
  // add up in a single list.
  void StartWith(std::string_view patch) {
    Launch({.adjustServices = [this](Services& services) { services.links = links_; }}).Configure(patch);
    driver().Start();
  }

  void StartAgainst(const std::string& address) {
    Launch({.adjustServices = [&](Services& services) {
      services.remoteConfig = std::make_shared<HttpRemoteConfig>(services.http, address);
    }});
    EnterQuietScene();
  }

  std::string Serve(LoopbackServer::Reply reply) {
    server_.Serve("/config.json", std::move(reply));
    return server_.Url("/config.json");
  }

  // The limit comes to 4.4 seconds on the game's clock. Tests call this after several starts in a
  // row, so that clock has to begin anew with each launch.
  void ExpectDefaultsInTime() {
    EXPECT_EQ(Gifts(), kPackagedGifts);
    EXPECT_TRUE(Service().isAdmobInitialized);
    EXPECT_LT(Time::RealNow(), 2.5 + 1.6 + 0.3);
  }

  std::shared_ptr<RecordingLinks> links_ = std::make_shared<RecordingLinks>();
  LoopbackServer server_;
};

TEST_F(StartUpTest, AGoodAnswerReplacesTheWholeRecord) {
  StartAgainst(Serve({kGoodAnswer}));
  EXPECT_EQ(Gifts(), 9);
  EXPECT_FALSE(Service().IsCurrentPlaterformAdsEnabled());
}

TEST_F(StartUpTest, ABadAnswerLeavesTheDefaults) {
  // The brackets are balanced, so depth is the only thing wrong with this value. It is sent once
  // as plain JSON and once inside a string, where the outer document stays shallow and the nesting
  // is met only if the string itself is parsed.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  // The 404 and 500 replies carry the good body, so nothing but the status can turn them down. The
  // answer with "extra" alone also holds a valid 9, which must not be taken over while the other
  // two sections are absent.
  const LoopbackServer::Reply replies[] = {
      {kGoodAnswer, 404},
      {kGoodAnswer, 500},
      {"<html>\xff\xfe"},
      {"{}"},
      {R"({"Boltrix3d": "{not json"})"},
      {R"({"Boltrix3d": {"splashAdsSetting": {}, "admobAdsConfig": {}, "extra": {"levelInter": "often"}}})"},
      {R"({"Boltrix3d": {"extra": {"FreeGiftTreasureLimit": 9}}})"},
      {R"({"Boltrix3d": )" + deep + "}"},
      {R"({"Boltrix3d": ")" + deep + "\"}"},
      {.body = kGoodAnswer, .fault = Fault::CutShort},
      {.body = std::string(4096, ' '), .fault = Fault::Endless}};
  for (const LoopbackServer::Reply& reply : replies) {
    // The nested bodies run to more than 400,000 characters, so the trace keeps just the
    // beginning.
    SCOPED_TRACE(reply.body.substr(0, 100));
    StartAgainst(Serve(reply));
    ExpectDefaultsInTime();
  }
  StartAgainst(LoopbackServer::RefusingUrl());
  ExpectDefaultsInTime();
}

TEST_F(StartUpTest, AnAnswerAfterTheTimeOutIsIgnored) {
  StartAgainst(Serve({.body = kGoodAnswer, .delay = 1800ms}));
  ExpectDefaultsInTime();
  // The sleep lets real time pass for the delayed answer to arrive without running frames. The
  // Wait after it then runs the frames in which a late answer could still be applied.
  std::this_thread::sleep_for(1s);
  driver().Wait(1);
  EXPECT_EQ(Gifts(), kPackagedGifts);
}

TEST_F(StartUpTest, AHungServerHoldsUpNeitherTheMenuNorQuitting) {
  StartAgainst(Serve({.fault = Fault::Hang}));
  ExpectDefaultsInTime();
  const auto start = std::chrono::steady_clock::now();
  // GoogleTest calls TearDown once more after the test body, so the fixture's version has to bear
  // running twice.
  TearDown();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);  // the request itself has 9 s to go
}

TEST_F(StartUpTest, EveryRoadOutOfTheLoadingScreenClearsItsFlag) {
  // The flag atOnce says whether the loading screen is left before 1.2 seconds. It is compared for
  // equality, so the plain start fails if it is too quick, just as the skipping ones fail if they
  // are too slow.
  const struct {
    const char *patch, *scene;
    bool atOnce;
  } cases[] = {{"{}", SceneName::kMenu, false},
               {R"({"extra": {"app_SkipSplashScreen": 1}})", SceneName::kMenu, true},
               {R"({"extra": {"app_SkipSplashScreen": 1, "app_SkipMenuScene": 1}})", SceneName::kGame, true}};
  for (const auto& [patch, scene, atOnce] : cases) {
    StartWith(patch);
    EXPECT_TRUE(Service().isSplashScreenShowing);
    driver().WaitUntil([] { return Scenes::ActiveName() != SceneName::kInitial; });
    EXPECT_EQ(Scenes::ActiveName(), scene);
    EXPECT_EQ(Time::RealNow() < 1.2, atOnce);
    EXPECT_FALSE(Service().isSplashScreenShowing);
  }
}

TEST_F(StartUpTest, OnlyAnotherVersionStopsAtTheUpdatePanel) {
  // Doubled braces are fmt's escape for a literal brace; the single pair takes the version.
  const auto demand = [this](const std::string& version) {
    StartWith(fmt::format(R"({{"app_updateAppDialogStatus": 1, "app_versionCodeAndroid": "{}"}})", version));
    driver().Wait(3);
  };
  demand("99.0");
  driver().Press("OnClickUpdateBtn");
  EXPECT_EQ(Scenes::ActiveName(), SceneName::kInitial);
  EXPECT_THAT(links_->opened, ElementsAre(Host::services().settings.StorePageLink()));

  // A prefix and a suffix around the running version still count as the same version, so the start
  // goes on to the menu.
  demand("v" + Host::services().settings.version + " (beta)");
  EXPECT_EQ(Scenes::ActiveName(), SceneName::kMenu);
}

TEST_F(StartUpTest, OnlyAWebLinkRedirects) {
  const std::string good = "https://example.com/new";
  // The c_str() call keeps all the elements of the braced list of one type, const char*, without
  // which the loop could not deduce it. The good link comes last, and since the recorder is shared
  // by all five starts, the final check also proves that none of the other four was opened.
  for (const std::string link : {"file:///etc/passwd", "mailto:a@example.com", "$(reboot)", "", good.c_str()}) {
    StartWith(fmt::format(R"({{"app_redirectOtherAppStatus": 1, "app_newPackageName": "{}"}})", link));
    driver().Wait(2);
    EXPECT_EQ(Scenes::ActiveName(), link == good ? SceneName::kInitial : SceneName::kMenu) << link;
  }
  EXPECT_THAT(links_->opened, ElementsAre(good));
}

TEST_F(StartUpTest, LosingTheNetworkEndsTheGameOnlyWhereItIsDemanded) {
  // The 2 shows that the switch is on at exactly 1, not at any non-zero value. The 1 has to come
  // last, because the press after the loop needs the notice that this pass leaves open.
  for (const int demand : {0, 2, 1}) {
    StartWith(fmt::format(R"({{"app_needInternet": {}}})", demand));
    driver().Wait(5);
    EXPECT_FALSE(CanPress("okBtn"));
    driver().reachability().online = false;
    driver().Wait(2.5);
    EXPECT_EQ(CanPress("okBtn"), demand == 1);
  }
  driver().Press("okBtn");
  EXPECT_TRUE(Host::IsQuitting());
}

TEST_F(StartUpTest, TheTitleAndEveryNoticeOfTheStartCanBeReadInEveryLanguage) {
  const std::pair<const char*, std::function<void()>> screens[] = {
      {"the loading bar",
       [this] {
         StartWith("{}");
         driver().Wait(0.6);
       }},
      {"the update panel",
       [this] {
         StartWith(R"({"app_updateAppDialogStatus": 1, "app_versionCodeAndroid": "99.0"})");
         driver().Wait(3);
       }},
      {"the network notice",
       [this] {
         StartWith(R"({"app_needInternet": 1})");
         driver().Wait(5);
         driver().reachability().online = false;
         driver().Wait(2.5);
       }},
      {"the consent form", [this] {
         Launch().SetAudience(Audience::Person);
         driver().Start();
         driver().Wait(3);
         // A failed ASSERT_TRUE returns from this lambda only, and it compiles here because the
         // lambda returns void.
         ASSERT_TRUE(CanPress("OnClick_ConsentAllowBtn"));
       }}};
  for (const auto& [what, show] : screens) {
    show();
    for (const std::string& locale : Localization::Locales()) {
      Localization::SelectLocale(locale);
      // One frame after the change of language lets the texts take on their new words before they
      // are measured.
      driver().Step();
      EXPECT_THAT(HardToReadTexts(), testing::IsEmpty()) << what << " in " << locale;
    }
  }
}

TEST_F(StartUpTest, TheWordsUnderTheLoadingBarStandCentredWithAllTheirDots) {
  driver().Start();
  Label& words = *World::Root().GetInChildren<GameStarter>()->loadingText;
  // Waits for the moment with all three dots, as the width of the words, and so their middle,
  // depends on the dots shown.
  ASSERT_TRUE(driver().WaitUntil([&words] { return words.Text().ends_with("..."); }, 3));
  const TextLayout& layout = words.CurrentLayout();
  // Measured from the left edge of the first glyph to the right edge of the last, so the label's
  // own box, which may be wider than its words, plays no part. The tolerance below is one
  // hundredth of the bar's width.
  const float inkMiddle = (layout.glyphs.front().quad.min.x + layout.glyphs.back().quad.max.x) / 2;
  const Rect bar = words.object().Parent()->Require<UIRect>().WorldRect();
  EXPECT_NEAR(words.object().ToWorld({inkMiddle, 0, 0}).x, bar.Centre().x, bar.Size().x / 100);
}

TEST_F(StartUpTest, TheSpeedTestLogsTheTimeAndSizeOrTheError) {
  Launch();
  auto& probe = Object::Create("Probe").Add<APISpeedTest>();
  // Capturing begins before the request so that no early line is lost, and ends after the task is
  // done. GoogleTest allows one stderr capture at a time, so each call must close its own before
  // the next.
  const auto logOf = [&](const std::string& address) {
    testing::internal::CaptureStderr();
    const Task<> measured = probe.Measure(address);
    EXPECT_TRUE(driver().WaitUntil([&] { return measured.IsDone(); }));
    return testing::internal::GetCapturedStderr();
  };
  EXPECT_THAT(logOf(Serve({.body = "12345"})), testing::ContainsRegex("took [0-9]+ ms for 5 bytes"));
  EXPECT_THAT(logOf(server_.Url("/missing")), testing::ContainsRegex("failed: .*404"));
}

struct MockCrashReports : CrashReports {
  MOCK_METHOD(void, SetCollectionEnabled, (bool), (override));
  MOCK_METHOD(void, SetCustomKey, (std::string_view, std::string_view), (override));
  MOCK_METHOD(void, RecordNonFatal, (std::string_view), (override));
};

// Without the fixture, which fails a test for an escaped error.
TEST(CrashReportingTest, StartsOnlyOnlineAndHearsOfEscapedErrors) {
  for (const bool online : {false, true}) {
    // A strict mock fails on any call that was not expected. Used as a count, online turns into 0
    // or 1, so the offline pass demands complete silence and the online pass exactly one call of
    // each kind.
    const auto reports = std::make_shared<testing::StrictMock<MockCrashReports>>();
    EXPECT_CALL(*reports, SetCollectionEnabled(true)).Times(online);
    EXPECT_CALL(*reports, SetCustomKey("device_info", testing::MatchesRegex("Model: .*Screen: 540x960@.*AppVer: .+")))
        .Times(online);
    EXPECT_CALL(*reports, RecordNonFatal("broken")).Times(online);
    Driver driver({.adjustServices = [&](Services& services) { services.crashReports = reports; }});
    // Set before Start, because the start itself decides by the connection whether reporting and
    // ads come up.
    driver.reachability().online = online;
    driver.Start();
    driver.Until(SceneName::kMenu);
    EXPECT_EQ(AdsManager::instance->isAdmobInitialized, online);
    Errors::Guard([] { throw std::runtime_error("broken"); });
  }
}

}  // namespace

}  // namespace Boltrix3D
