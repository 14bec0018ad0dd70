// From the press that starts an ad, a payment or a change of scene until its result stands, every other press is
// tried, one run for each button and frame: whatever it is, the run must end where the undisturbed one does.

#include <functional>
#include <map>

#include "Ads/AdmobAdsHandler.h"
#include "Ads/AdsManager.h"
#include "Core/ActionManager.h"
#include "Engine/Async/Jobs.h"
#include "Engine/Input/PressHold.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Scene/Entity.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Hub/HubTest.h"
#include "Game/UI/GameUIHandler.h"
#include "Platform/PreferenceStore.h"
#include "Support/LoopbackServer.h"

namespace Boltrix3D {

namespace {

using namespace std::chrono_literals;

// What a road's result is judged by: where the game is, how often a scene was built, all that is saved, and whether
// presses are still held back.
struct Ledger {
  std::string scene;
  int loads = 0;
  std::string status, prefs;
  bool held = false;

  bool operator==(const Ledger&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Ledger& ledger) {
  return out << ledger.scene << " after " << ledger.loads << " loads, " << ledger.status
             << (ledger.held ? ", held" : "") << ", " << ledger.prefs;
}

using Fixture = class ChoiceSweepTest;

struct Road {
  const char* name;
  void (Fixture::*reach)();  // brings the game to the first press
  const char* firstPress;
  Audience audience = Audience::WatchesToTheEnd;
};

// Counts the scenes built.
struct SceneCounter : Entity {
  int loads = 0;
};

class ChoiceSweepTest : public HubTest, public testing::WithParamInterface<Road> {
 public:
  // The places where roads begin. frames a second keep the runs short, and still see every step of the waits.
  static constexpr int kFramesPerSecond = 20;
  static constexpr double kSettleSeconds = 1;

  void LostLevel() {
    Begin(8, [this] { Lose(); });
  }
  void DeclinedRevive() {
    Begin(8, [this] {
      Lose();
      Press("CloseBtn");
    });
  }
  void WonLevel() {
    Begin(7, [this] {
      driver().Send({.type = WindowEvent::Type::KeyDown, .key = Key::G});
      driver().WaitUntil([] { return IsShown("+30"); }, 3);
    });
  }
  void PaidWin() {
    WonLevel();
    Press("OnClick_ClaimBtn");
  }
  void Paused() {
    Begin(8, [this] { Press("OnClick_PauseBtn"); });
  }
  void MagnetOffer() {
    Begin(kEveryHint, [this] {
      PlayerData::CurrentMagnetHints.Set(0);
      Press("OnClick_MagnetHintButton");
    });
  }
  void GameShop() {
    Begin(8, [] { GameUIHandler::instance->EnableShopPanel(); });
  }
  void Menu() { MenuAt(21); }
  // At level 10 the first story is due, and the menu offers it in place of Play.
  void MenuWithAStoryDue() { MenuAt(10); }
  void MenuAt(int level) {
    Launch(Options());
    PlayerData::CurrentLevel.Set(level);
    EnterScene(SceneName::kMenu);
    Count();
    driver().Wait(0.6);
  }
  void MenuPanel(const char* opener) {
    Menu();
    Press(opener);
  }
  void DailyReward() { MenuPanel("OnClick_DailyRewardBtn"); }
  void FreeGift() { MenuPanel("OnClick_OpenDailyLootBtn"); }
  void TreasureBox() { MenuPanel("OnClick_OpenDailyRewardTreasureBtn"); }
  void MenuShop() { MenuPanel("OnClick_ShopBtn"); }
  void StoryLevel() {
    Launch(Options());
    PlayerData::CurrentLevel.Set(5);
    PlayerData::CurrentStoryLevel.Set(1);
    EnterScene(SceneName::kStoryLevel);
    Count();
    driver().Wait(0.5);
  }
  void StoryPaused() {
    StoryLevel();
    Press("OnClick_PauseBtn");
  }
  void StoryLost() {
    StoryLevel();
    ActionManager::OnStoryLevelFail.Raise();
  }
  void StoryWon() {
    MenuWithAStoryDue();
    Press("PlayStoryLevelClicked");
    driver().Until(SceneName::kStoryLevel);
    ActionManager::OnStoryLevelWin.Raise();
  }
  // Level 11 is the first that comes by download, here one that never answers, until Home is offered.
  void SlowDownload() {
    DownloadLevel({.fault = LoopbackServer::Fault::Hang});
    // The frames go on without waiting for it, as a phone's do, so that the ten seconds pass in an instant.
    Jobs::SetPatience(0ms);
    driver().Wait(10.5);
  }
  void FailedDownload() { DownloadLevel({"Not found", 404}); }

 protected:
  static Ledger Now(const SceneCounter& counter) {
    const std::optional<BoardSighting> board = SightBoard();
    return {Scenes::ActiveName(), counter.loads, board ? std::string(NameOf(board->status)) : "",
            Host::Preferences().ToJson(), PressHold::IsOn()};
  }
  Ledger Now() const { return Now(*counter_); }

  // The road's first press has been made; false once its result stands. An ad that pays nothing ends undecided.
  bool Undecided(const Ledger& beforeThePress) const {
    const AdsManager& ads = *AdsManager::instance;
    const bool adUnderWay = ads.adsLoading->IsActive() || ads._adMobAdsHandler->IsShowingAd();
    Ledger now = Now();
    now.held = beforeThePress.held;  // the hold is how a choice waits, not its result
    return now == beforeThePress && (GetParam().audience == Audience::WatchesToTheEnd || adUnderWay);
  }

  // A fresh run up to just after the first press. Before it: what a finger could press, and the ledger.
  std::pair<std::vector<ButtonSighting>, Ledger> Start() {
    const Road& road = GetParam();
    (this->*road.reach)();
    driver().SetAudience(road.audience);
    EXPECT_TRUE(driver().WaitUntil([&] { return CanPress(road.firstPress); }, 10)) << road.firstPress;
    driver().Wait(0.45);
    std::pair before{PressableButtons(), Now()};
    driver().Press(road.firstPress);
    return before;
  }

 private:
  static DriverOptions Options() { return {.framesPerSecond = kFramesPerSecond}; }
  void Begin(int level, const std::function<void()>& reach) {
    Play(level, Ads::Pay, Options());
    Count();
    reach();
  }
  void DownloadLevel(LoopbackServer::Reply reply) {
    Launch(Options());
    server_.Serve("/previewlevels", {"Not found", 404});
    server_.Serve("/leveldata2", std::move(reply));
    driver().Configure(fmt::format(
        R"({{"extra":{{"assetBundleVersion":"newer","assetBundleDataLoadURLAndroid":"{}"}}}})", server_.Url()));
    PlayerData::CurrentLevel.Set(11);
    // Not by EnterScene, which would sit through the download.
    EnterScene(SceneName::kMenu);
    Scenes::Load(SceneName::kGame);
    driver().Step();
    Count();
    driver().Wait(0.5);
  }
  void Count() {
    counter_.emplace();
    Scenes::Loaded().Subscribe(*counter_, [counter = &*counter_](const std::string&) { ++counter->loads; });
  }

  std::optional<SceneCounter> counter_;
  LoopbackServer server_;
};

TEST_P(ChoiceSweepTest, NoPressBeforeTheResultChangesWhereTheChoiceLeads) {
  // The undisturbed run: how long the choice is open, and what a finger could press in each of its frames.
  const auto [atFirstPress, beforeThePress] = Start();
  std::vector<std::vector<ButtonSighting>> pressable;
  while (Undecided(beforeThePress) && pressable.size() < 10 * kFramesPerSecond) {
    pressable.push_back(PressableButtons());
    driver().Step();
  }
  ASSERT_FALSE(Undecided(beforeThePress)) << "the choice never came to a result";
  const int end = static_cast<int>(pressable.size()) + static_cast<int>(kSettleSeconds * kFramesPerSecond);
  for (int frame = static_cast<int>(pressable.size()); frame < end; ++frame) driver().Step();
  const Ledger expected = Now();
  EXPECT_FALSE(expected.held) << "a second after its result, the game still holds every press";

  // Each of those presses, in each frame whose press would be taken before the result.
  std::vector<std::string> faults;
  for (int frame = 0; frame + 1 < std::ssize(pressable); ++frame) {
    std::map<std::string, Vec2> tried;
    for (const auto& list : {atFirstPress, pressable[frame]})
      for (const ButtonSighting& button : list) tried.insert_or_assign(button.name, button.centre);
    for (const auto& [name, point] : tried) {
      Start();
      for (int step = 0; step < frame; ++step) driver().Step();
      driver().Tap(point);
      for (int step = frame + 2; step < end; ++step) driver().Step();
      if (const Ledger reached = Now(); reached != expected)
        faults.push_back(fmt::format("{} in frame {}: {} after {} loads, {}{}", name, frame, reached.scene,
                                     reached.loads, reached.status, reached.held ? ", held" : ""));
    }
  }
  EXPECT_THAT(faults, testing::IsEmpty()) << "expected " << expected << " in frame " << end;
}

INSTANTIATE_TEST_SUITE_P(
    EveryRoad, ChoiceSweepTest,
    testing::Values(Road{"ReviveForAnAd", &Fixture::LostLevel, "OnClick_ReviveBtn"},
                    Road{"ReviveForAnAdSkipped", &Fixture::LostLevel, "OnClick_ReviveBtn", Audience::ClosesEarly},
                    Road{"ReviveForAnAdThatFails", &Fixture::LostLevel, "OnClick_ReviveBtn", Audience::Unreachable},
                    Road{"ReviveForAnAdAfterDeclining", &Fixture::DeclinedRevive, "OnClick_ReviveBtn"},
                    Road{"QuitALostLevel", &Fixture::DeclinedRevive, "OnClick_QuitBtn"},
                    Road{"PlayALostLevelAgain", &Fixture::DeclinedRevive, "OnClick_PlayAgainBtn"},
                    Road{"MultiplyTheWinForAnAd", &Fixture::WonLevel, "OnClick_WatchAdClaimBtn"},
                    Road{"MultiplyTheWinSkipped", &Fixture::WonLevel, "OnClick_WatchAdClaimBtn", Audience::ClosesEarly},
                    Road{"ClaimTheWin", &Fixture::WonLevel, "OnClick_ClaimBtn"},
                    Road{"NextAfterTheWin", &Fixture::PaidWin, "OnClick_NextBtn"},
                    Road{"HomeFromThePause", &Fixture::Paused, "OnClick_HomeBtn"},
                    Road{"RetryFromThePause", &Fixture::Paused, "OnClick_RestartBtn"},
                    Road{"HintForAnAd", &Fixture::MagnetOffer, "OnClickPurchaseBucketWithAdButton"},
                    Road{"CoinsForAnAdInTheGame", &Fixture::GameShop, "OnClick_WatchAdToGetCoinBtn"},
                    Road{"DoubleTheDailyReward", &Fixture::DailyReward, "OnCollect2x"},
                    Road{"DoubleTheDailyRewardSkipped", &Fixture::DailyReward, "OnCollect2x", Audience::ClosesEarly},
                    Road{"DoubleTheDailyRewardFailed", &Fixture::DailyReward, "OnCollect2x", Audience::Unreachable},
                    Road{"FreeGift", &Fixture::FreeGift, "OnWatchAdClicked"},
                    Road{"TreasureBox", &Fixture::TreasureBox, "OnWatchAdClicked"},
                    Road{"CoinsForAnAdInTheMenu", &Fixture::MenuShop, "OnClick_WatchAdToGetCoinBtn"},
                    Road{"Play", &Fixture::Menu, "OnClick_PlayBtn"},
                    Road{"Story", &Fixture::MenuWithAStoryDue, "PlayStoryLevelClicked"},
                    Road{"HomeFromASlowDownload", &Fixture::SlowDownload, "OnClick_LoadingPanelHomeBtn"},
                    Road{"HomeFromAFailedDownload", &Fixture::FailedDownload, "OnClick_LoadingHomeBtn"},
                    Road{"RetryAFailedDownload", &Fixture::FailedDownload, "OnClick_LoadingRetryBtn"},
                    Road{"StoryHome", &Fixture::StoryPaused, "OnClick_HomeBtn"},
                    Road{"StoryRetry", &Fixture::StoryPaused, "OnClick_RestartBtn"},
                    Road{"StoryHomeAfterALoss", &Fixture::StoryLost, "OnClick_HomeBtn"},
                    Road{"StoryRetryAfterALoss", &Fixture::StoryLost, "OnStoryLevelRetry"},
                    Road{"MultiplyTheStoryWinForAnAd", &Fixture::StoryWon, "OnClick_WatchAdClaimBtn"},
                    Road{"ClaimTheStoryWin", &Fixture::StoryWon, "OnClick_ClaimBtn"}),
    [](const testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });

}  // namespace

}  // namespace Boltrix3D
