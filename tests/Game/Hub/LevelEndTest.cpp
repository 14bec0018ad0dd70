/*
 * Plays levels to a win or a loss and checks what follows: coins, claims, ads, the next scene,
 * reports and revivals. A test starts with Play, ends the level with Win or Lose, then works the
 * panel that comes up and reads the stored player data and the board. Timing matters throughout,
 * because the multiplier indicator moves, ads interrupt the scene and coins are paid after a
 * delay. Tests that loop call Play again for a fresh run, so one case does not build on the
 * balance of another.
 */
#include "Ads/AdsManager.h"
#include "Core/ActionManager.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/World.h"
#include "Game/Hub/HubTest.h"
#include "Game/UI/GameUIHandler.h"
#include "Game/UI/GameWinPanel.h"
#include "Platform/Analytics.h"

namespace Boltrix3D {

namespace {

class LevelEndTest : public HubTest {
 protected:
  // Sends the key G instead of solving the model, so a test reaches the win panel without
  // depending on the solver. It also works on a level that is already lost.
  void Win() { driver().Send({.type = WindowEvent::Type::KeyDown, .key = Key::G}); }

  // Shared by the tests that revive through an ad: the level runs again, the row is empty, the
  // pause button is within reach and no screw was lost or listed twice on the way out of the row.
  static void ExpectRevived() {
    EXPECT_EQ(Board().status, GameStatus::Playing);
    EXPECT_EQ(Board().takenHoles, 0);
    EXPECT_EQ(Stock(HintType::MagnetHint), 3);
    EXPECT_TRUE(CanPress("OnClick_PauseBtn"));
    ExpectEveryScrewInOnePlace();
  }
};

TEST_F(LevelEndTest, ThePlainClaimPaysOnceAndFeedsThePiggyBankFromLevel15) {
  // Winning 14 moves the stored level to 15 and saves 15 coins in the piggy bank; winning 13 moves
  // it to 14 and saves none.
  for (const auto& [level, saved] : {std::pair{13, 0}, {14, 15}}) {
    Play(level, Ads::Off);
    Win();
    Mash("OnClick_ClaimBtn", 3);
    EXPECT_EQ(PlayerData::CurrentLevel.Get(), level + 1);
    // A run starts with 300 coins and the plain claim adds 15, so three taps must still give 315
    // and not 330 or 345.
    EXPECT_EQ(Coins(), 315);
    EXPECT_EQ(PlayerData::PiggyBankCoins.Get(), saved);
    // The stored balance is right at once, but the label gets time to catch up before it is read.
    driver().Wait(1.6);
    EXPECT_TRUE(IsShown("315"));
  }
}

TEST_F(LevelEndTest, TheAdPaysWhatTheIndicatorStoppedOn) {
  Play(7);
  Win();
  ASSERT_TRUE(driver().WaitUntil([] { return IsShown("+30"); }, 3));
  // Goes straight to the driver: the fixture's Press would first wait 0.45 s, and the indicator
  // could leave the +30 slot that the line above waited for.
  driver().Press("OnClick_WatchAdClaimBtn");
  SitThroughAd();
  EXPECT_EQ(Coins(), 330);
  EXPECT_FALSE(CanPress("OnClick_ClaimBtn"));
}

TEST_F(LevelEndTest, AWinPaysOnceAndThePlainClaimOutlastsAFailedAd) {
  for (const Ads ads : {Ads::Skipped, Ads::Offline}) {
    Play(7, ads);
    Win();
    Press("OnClick_WatchAdClaimBtn");
    driver().Wait(0.2);
    // Both ways for the ad to fail must lead back here: the scene takes input again and the plain
    // claim can still be pressed. The two taps then pay 15 once, 300 + 15 = 315.
    ASSERT_TRUE(driver().WaitUntil([] { return SceneTakesInput() && CanPress("OnClick_ClaimBtn"); }));
    Mash("OnClick_ClaimBtn", 2);
    driver().Wait(2);
    EXPECT_EQ(Coins(), 315);
  }
}

TEST_F(LevelEndTest, APayingAdLiftsOntoItsRewardWithNoClaimOfferedAgain) {
  Play(7);
  Win();
  // Pressed while the indicator is on its way from one slot to the next.
  GameWinPanel& panel = *Ref(World::Root().GetInChildren<GameWinPanel>());
  // True while no slot's x lies within 1 unit of the indicator's. A claim made at such a moment
  // shows whether the indicator jumps or the amount changes once the ad has been asked for.
  const auto isBetweenSlots = [&panel] {
    return std::ranges::none_of(panel.multiplierButtons, [&panel](const WinPanel::MultiplierObj& slot) {
      return std::abs(slot.rectTransform->object().LocalPosition().x - panel.indicator->object().LocalPosition().x) < 1;
    });
  };
  ASSERT_TRUE(driver().WaitUntil([&] { return IsShown("+30") && isBetweenSlots(); }, 3));
  // The handler is called directly, so no frame passes between the check above and the claim, and
  // the amount read next is the one that was claimed.
  panel.OnClick_WatchAdClaimBtn();
  const std::string amount = panel.coinMultiplierText->Text();
  ASSERT_TRUE(SeeAdThrough());
  // The claims stay in sight, inert, until the coins are paid.
  for (int frame = 0; Coins() == 300 && frame < 120; ++frame) {
    EXPECT_FALSE(CanPress("OnClick_ClaimBtn") || CanPress("OnClick_WatchAdClaimBtn")) << frame;
    EXPECT_TRUE(panel.claimBtn->IsRunning() && panel.watchAdClaimBtn->IsRunning()) << frame;
    EXPECT_TRUE(IsShown(amount)) << frame;
    driver().Step();
  }
  EXPECT_FALSE(panel.claimBtn->IsRunning() || panel.watchAdClaimBtn->IsRunning());
  // The label carries a sign, which substr(1) drops: "+30" gives 30 and an expected balance of
  // 330.
  EXPECT_EQ(Coins(), 300 + std::stoi(amount.substr(1)));
}

TEST_F(LevelEndTest, AfterEitherClaimTheBarTrophyAndNextStandClearOfEachOther) {
  for (const char* claim : {"OnClick_ClaimBtn", "OnClick_WatchAdClaimBtn"}) {
    SCOPED_TRACE(claim);
    Play(7);
    Win();
    Press(claim);
    SitThroughAd();
    driver().Wait(1.5);
    const GameWinPanel& panel = *Ref(World::Root().GetInChildren<GameWinPanel>());
    ASSERT_TRUE(panel.paidMark->IsActiveSelf() && panel.nextBtn->IsActiveSelf());
    std::vector<std::pair<const char*, Rect>> shown{{"trophy", panel.paidMark->Require<UIRect>().WorldRect()},
                                                    {"Next", panel.nextBtn->Require<UIRect>().WorldRect()}};
    // The bar's rectangle is stretched to the indicator's min corner, so the part of the indicator
    // that sticks out of the bar counts in the overlap check too.
    if (panel.multiplierPanel->IsActiveSelf())
      shown.emplace_back(
          "bar", panel.multiplierPanel->Require<UIRect>().WorldRect().Including(panel.indicator->WorldRect().min));
    EXPECT_EQ(shown.size(), std::string_view(claim) == "OnClick_ClaimBtn" ? 2u : 3u) << "the ad's claim keeps the bar";
    // With j below i, each pair is compared once and nothing is compared with itself.
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(shown[i].second.Overlaps(shown[j].second)) << shown[i].first << " and " << shown[j].first;
  }
}

TEST_F(LevelEndTest, AStoryLevelFollowsEveryFifthLevelWhileThereAreAny) {
  Play(2);
  struct Case {
    int level, storyLevel, interval;
    bool story;
  };
  // The first case is the one that qualifies: 10 is a multiple of 5 and story level 3 exists. Each
  // other case changes one value: 11 is no multiple, story level 19 is past the last one, and an
  // interval of 0 turns story levels off.
  for (const auto [level, storyLevel, interval, story] :
       {Case{10, 3, 5, true}, {11, 3, 5, false}, {10, 19, 5, false}, {10, 3, 0, false}}) {
    PlayerData::CurrentLevel.Set(level);
    PlayerData::CurrentStoryLevel.Set(storyLevel);
    AdsManager::instance->_firebaseJsonData.extra.storyLevelCounter = interval;
    EXPECT_EQ(GameWinPanel::ShouldLoadStoryLevel(), story) << level << " " << storyLevel << " " << interval;
  }
}

TEST_F(LevelEndTest, NextStartsTheNextMainLevelAtOnceButNeverSkipsAStoryLevel) {
  // With a story level every fifth, one is due after the win of level 9 and none after that of level 7.
  for (const auto& [level, storyIsDue] : {std::pair{7, false}, {9, true}}) {
    Play(level);
    AdsManager::instance->_firebaseJsonData.extra.storyLevelCounter = 5;
    PlayerData::CurrentStoryLevel.Set(3);
    Win();
    driver().Wait(1);
    EXPECT_FALSE(CanPress("OnClick_NextBtn")) << "before the claim";
    Press("OnClick_ClaimBtn");
    driver().Wait(0.5);
    ASSERT_EQ(CanPress("OnClick_NextBtn"), !storyIsDue) << level;
    // With a story level due there is no Next button, and the game must reach that scene without
    // another press.
    if (storyIsDue) {
      driver().Until(SceneName::kStoryLevel);
      continue;
    }
    driver().Press("OnClick_NextBtn");
    // Far sooner than the 3.5 s that the claim waits.
    EXPECT_TRUE(driver().WaitUntil([] { return IsShown("Level 8") && Board().status == GameStatus::Playing; }, 0.5));
  }
}

TEST_F(LevelEndTest, EveryFifthWinAsksForARating) {
  // Here the level just won counts, so 5 asks and 4 does not. While the request is up, the claim
  // beneath it cannot be pressed.
  for (const int level : {4, 5}) {
    Play(level);
    Win();
    driver().Wait(1);
    EXPECT_EQ(CanPress("OnReviewButtonClicked"), level == 5);
    EXPECT_EQ(CanPress("OnClick_ClaimBtn"), level != 5);
  }
}

TEST_F(LevelEndTest, AnInterstitialFollowsTheListedLevelsAsPlayed) {
  // With 30 levels in all, those beyond replay the ones from 11 on: 35 plays as 15, which is
  // listed, and 36 plays as 16, which is not. Listing 36 itself must therefore bring no ad. A time
  // scale of 0 is the sign that one is up.
  for (const int level : {35, 36}) {
    Play(level);
    Extra& extra = AdsManager::instance->_firebaseJsonData.extra;
    extra.app_TotalLevel = 30;
    extra.levelInter = {15, 36};
    Win();
    EXPECT_EQ(driver().WaitUntil([] { return Time::Scale() == 0; }, 3), level == 35);
  }
}

TEST_F(LevelEndTest, LossesAndWinsAreReportedUnderTheLevelThatWasPlayed) {
  // Keeps the level events as text, made of the name and the first two parameter values, and drops
  // the others. The parameters are read by position, so their order is part of what the test pins
  // down.
  struct Recorder : Analytics {
    std::vector<std::string> events;
    void SetCollectionEnabled(bool) override {}
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
      if (name.starts_with("level_"))
        events.push_back(fmt::format("{} {} {}", name, parameters.at(0).value, parameters.at(1).value));
    }
  };
  // Shared with the game's services, so the events can still be read here while the game writes
  // them.
  const auto recorder = std::make_shared<Recorder>();
  Play(7, Ads::Pay, {.adjustServices = [&](Services& services) { services.analytics = recorder; }});
  Lose();
  Win();
  EXPECT_THAT(recorder->events, testing::ElementsAre("level_fail 7 300", "level_complete 7 300"));
  EXPECT_FALSE(IsShown("Out of holes!")) << "a win withdraws the offer of a revive";
}

TEST_F(LevelEndTest, AReviveForCoinsIsChargedOnceAndOnlyIfAffordable) {
  Play(8);
  // One coin short of the price of 190, so the press below must change nothing.
  PlayerData::CurrentPlayerCoins.Set(189);
  Lose();
  Press("OnClick_ReviveUsingCoinBtn");
  EXPECT_EQ(Board().status, GameStatus::Lose);

  // The shop's free coins make up the difference.
  Press("OnClick_WatchAdToGetCoinBtn");
  SitThroughAd();
  Press("OnClick_CloseShopPanel");
  // Leaves enough for a second revival, so a double charge would go through and show. With 15 from
  // the ad, 189 + 15 + 190 - 190 = 204; charged twice, it would be 14.
  PlayerData::CurrentPlayerCoins.Add(190);
  Mash("OnClick_ReviveUsingCoinBtn", 2);
  driver().Wait(1.5);
  EXPECT_EQ(Coins(), 204);
  EXPECT_EQ(CountIn(ScrewPlace::Parked), 5);
  EXPECT_EQ(Board().status, GameStatus::Playing);
}

TEST_F(LevelEndTest, EitherPanelRevivesForAnAdOnlyIfThatIsWatched) {
  for (const Ads ads : {Ads::Pay, Ads::Skipped, Ads::Offline})
    for (const bool declineFirst : {false, true}) {
      Play(8, ads);
      Lose();
      // Closing the revive panel brings up the lose panel, which has a revive button of the same
      // name, so the steps below serve both panels.
      if (declineFirst) Press("CloseBtn");
      Press("OnClick_ReviveBtn");
      SitThroughAd();
      driver().Wait(1.5);
      if (ads == Ads::Pay) {
        ExpectRevived();
      } else {
        // Without a watched ad the level stays lost, but the button must remain usable for another
        // try.
        EXPECT_EQ(Board().status, GameStatus::Lose);
        EXPECT_TRUE(CanPress("OnClick_ReviveBtn"));
      }
    }
}

TEST_F(LevelEndTest, APayingAdLiftsOntoItsWholeOfferWhichTakesNoPressAndLeavesWithTheRevival) {
  for (const bool declineFirst : {false, true}) {
    Play(8);
    Lose();
    if (declineFirst) Press("CloseBtn");
    const GameUIHandler& hub = *GameUIHandler::instance;
    const Object& offer = declineFirst ? *hub.losePanel : *hub.revivePanel;
    Press("OnClick_ReviveBtn");
    ASSERT_TRUE(SeeAdThrough());
    int frames = 0;
    // Steps frame by frame until the level is no longer lost, at most 120 times. The offer must
    // stay at full scale and no button may respond, so that a press cannot start a second revival.
    for (; Board().status == GameStatus::Lose && frames < 120; ++frames) {
      EXPECT_TRUE(offer.IsActive() && offer.LocalScale().x == 1) << frames;
      EXPECT_THAT(PressableButtons(), testing::IsEmpty()) << frames;
      driver().Step();
    }
    // The real-time resume after the ad, and then the revive's own wait.
    EXPECT_GE(frames, 60);
    EXPECT_FALSE(offer.IsActive());
    driver().Wait(2);
    ExpectRevived();
    // The ad is the whole price of this revival, so the starting 300 coins are untouched.
    EXPECT_EQ(Coins(), 300);
  }
}

TEST_F(LevelEndTest, ALostLevelCanBePlayedAgainOrLeft) {
  for (const Ads ads : {Ads::Pay, Ads::Off}) {
    Play(8, ads);
    for (const char* way : {"OnClick_PlayAgainBtn", "OnClick_QuitBtn"}) {
      // On the first pass the game scene is already there; on the second this waits for the scene
      // that Play Again loads. The empty row then shows that the level started over.
      driver().Until(SceneName::kGame);
      EXPECT_EQ(Board().takenHoles, 0);
      Lose();
      // Without ads there is no revive panel to decline: the lose panel comes up directly and
      // offers no revival.
      if (ads == Ads::Pay) Press("CloseBtn");
      driver().Wait(0.5);
      EXPECT_EQ(CanPress("OnClick_ReviveBtn"), ads == Ads::Pay);
      Press(way);
    }
    driver().Until(SceneName::kMenu);
    EXPECT_EQ(PlayerData::CurrentLevel.Get(), 8);
  }
}

}  // namespace

}  // namespace Boltrix3D
