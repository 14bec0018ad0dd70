/*
 * Plays story levels through taps, button presses and raised actions, and checks the board, the
 * progress, the coins and the scene that follow. Flights, panels and scene changes take game time,
 * so the tests step or wait between acting and checking. Progress and coins outlive a scene, so
 * tests set them before a reload or note them before a win. TapScrew(true) picks a screw that a
 * box can take, and TapScrew(false) one that has to wait in a hole.
 */
#include "Core/ActionManager.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Runtime/Time.h"
#include "Game/StoryLevel/StoryLevelBucketSpawner.h"
#include "Game/StoryLevel/StoryLevelWinPanel.h"
#include "Story/StoryTest.h"
#include "StoryLevels/Props/Rescue.h"

namespace Boltrix3D {

namespace {

using StoryFlowTest = StoryTest;

TEST_F(StoryFlowTest, TheRoadLeadsFromLevelFourThroughTheFirstStoryToLevelFive) {
  StartLevel(4);
  driver().Send({.type = WindowEvent::Type::KeyDown, .key = Key::G});
  driver().Wait(3);
  driver().Press("OnClick_ClaimBtn");
  driver().Until(SceneName::kStoryLevel);
  // Read after the main level has paid, so the 15 checked below come from the story level alone.
  const int coins = PlayerData::CurrentPlayerCoins.Get();

  ASSERT_EQ(Solve(driver()), GameStatus::Win);
  EXPECT_TRUE(Find<Rescue>().HasEscaped());
  Press("OnClick_ClaimBtn");
  EXPECT_TRUE(IsShown(std::to_string(coins + 15)));
  driver().Until(SceneName::kGame);
  EXPECT_EQ(PlayerData::CurrentLevel.Get(), 5);
  EXPECT_EQ(PlayerData::CurrentStoryLevel.Get(), 1);
}

TEST_F(StoryFlowTest, AnIndexOutsideTheListLeadsToTheMainGame) {
  for (const int index : {-1, 19}) {
    StartStory(kLava);
    // The level is already running, so it is the reload that meets the bad index and has to leave
    // for the main game.
    PlayerData::CurrentStoryLevel.Set(index);
    Scenes::Reload();
    driver().Wait(0.1);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::kGame);
  }
}

TEST_F(StoryFlowTest, FullHolesLoseAndRetryStartsAfresh) {
  StartStory(kLast);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(TapScrew(false));
  // Five screws fill the holes, and that alone does not lose the level.
  EXPECT_EQ(Board().status, GameStatus::Playing);

  // A sixth finds no hole: it stays, and so do its planks.
  ASSERT_TRUE(TapScrew(false));
  EXPECT_EQ(Board().status, GameStatus::Lose);
  // Five of the 36 screws have left the model, and the sixth is still in its place.
  EXPECT_EQ(ScrewsIn(ScrewPlace::Model), 31);

  Press("OnStoryLevelRetry");
  driver().Step();
  EXPECT_EQ(Board().status, GameStatus::Playing);
  EXPECT_EQ(ScrewsIn(ScrewPlace::Model), 36);
}

TEST_F(StoryFlowTest, EveryLevelAndPanelCanBeReadInEveryLanguage) {
  const auto checkEveryLanguage = [this](const std::string& what) {
    for (const std::string& locale : Localization::Locales()) {
      Localization::SelectLocale(locale);
      // The texts get a frame to take on the new language before they are measured.
      driver().Step();
      EXPECT_THAT(HardToReadTexts(), testing::IsEmpty()) << what << " in " << locale;
    }
  };
  for (int number = 1; number <= kLast; ++number) {
    StartStory(number);
    driver().Wait(1);
    checkEveryLanguage("level " + std::to_string(number));
  }
  const std::pair<const char*, std::function<void()>> panels[] = {
      {"pause", [this] { driver().Press("OnClick_PauseBtn"); }},
      {"fail", [] { ActionManager::OnStoryLevelFail.Raise(); }},
      {"win", [] { ActionManager::OnStoryLevelWin.Raise(); }}};
  for (const auto& [what, open] : panels) {
    // A fresh level for each panel, so that one outcome does not affect the next.
    StartStory(kBomb);
    open();
    driver().Wait(3);
    checkEveryLanguage(what);
  }
}

TEST_F(StoryFlowTest, AWaitingScrewMovesOnWhenItsBoxComes) {
  StartStory(kLava);
  ASSERT_TRUE(TapScrew(false));
  // Long enough for the screw to land, so that it waits in its hole and is no longer flying.
  driver().Wait(1.2);
  EXPECT_EQ(ScrewsIn(ScrewPlace::Hole), 1);
  EXPECT_EQ(Solve(driver()), GameStatus::Win);
  // The hole is free again, so the waiting screw went on to its box.
  EXPECT_EQ(Board().takenHoles, 0);
}

TEST_F(StoryFlowTest, ScrewsInTheAirNeverOverfillABox) {
  StartStory(kLast);
  int tapped = 0;
  while (TapScrew(true)) ++tapped;
  // No frame passes between the taps, so nothing has landed yet. The boxes must count screws in
  // flight, or more than six would be let go.
  EXPECT_EQ(tapped, 6);
  EXPECT_EQ(ScrewsIn(ScrewPlace::Flying), 6);
  driver().Wait(1.6);
  // The 36 screws less the six that landed. Two boxes are in place again for the rest.
  EXPECT_EQ(Board().screws.size(), 30);
  EXPECT_EQ(Board().boxes.size(), 2);
  EXPECT_EQ(StoryLevelBucketSpawner::Instance->visibleBucketCount, 2);
}

TEST_F(StoryFlowTest, NoScrewIsPickedThroughAPanel) {
  const std::function<void()> openers[] = {[this] { driver().Press("OnClick_PauseBtn"); },
                                           [] { ActionManager::OnStoryLevelFail.Raise(); },
                                           [] { ActionManager::OnStoryLevelWin.Raise(); }};
  for (const auto& open : openers) {
    StartStory(kLava);
    // Noted before the panel opens, so the tap lands exactly where a screw could be picked.
    const Vec2 topScrew = Board().screws.front().point;
    open();
    driver().Tap(topScrew);
    EXPECT_EQ(ScrewsIn(ScrewPlace::Model), 12);
  }
}

TEST_F(StoryFlowTest, ScrewsInTheAirStillWinALostLevelAndALaterFailIsIgnored) {
  StartStory(kBomb);
  while (ScrewsIn(ScrewPlace::Model) > 0)
    if (!TapScrew(true)) driver().Step();
  // The last screws are still flying here. The level counts as lost until they land, and then
  // turns into a win.
  ActionManager::OnStoryLevelFail.Raise();
  EXPECT_EQ(Board().status, GameStatus::Lose);
  driver().Wait(2);
  ActionManager::OnStoryLevelFail.Raise();
  EXPECT_EQ(Board().status, GameStatus::Win);
  EXPECT_EQ(PlayerData::CurrentStoryLevel.Get(), 2);
  EXPECT_FALSE(IsShown("Oops!"));
}

TEST_F(StoryFlowTest, AWinPaysOnce) {
  StartStory(kBomb);
  driver().Send({.type = WindowEvent::Type::KeyDown, .key = Key::Space});
  // Read before anything is claimed, so whatever is paid from here on shows in the final sum.
  const int coins = PlayerData::CurrentPlayerCoins.Get();
  StoryLevelWinPanel::TestCoin();
  // Taken before the claim and called after it, like a reward that arrives late. It must not pay a
  // second time.
  const auto adReward = ActionManager::OnCoinMultiplierAdWatched.CurrentHandlers();
  Press("OnClick_ClaimBtn");
  adReward();
  driver().Until(SceneName::kGame);
  EXPECT_EQ(PlayerData::CurrentPlayerCoins.Get(), coins + 15);
}

TEST_F(StoryFlowTest, PauseStopsTheHazardAndEveryWayOutRestartsTime) {
  for (const std::string wayOut : {"OnClick_PauseBtnClose", "OnClick_RestartBtn", "OnClick_HomeBtn"}) {
    SCOPED_TRACE(wayOut);
    StartStory(kBomb);
    driver().Press("OnClick_PauseBtn");
    // Longer than the 39 seconds left on the clock, so a hazard that kept running would have
    // struck by now.
    driver().Wait(45);
    EXPECT_TRUE(IsShown("00:39"));
    driver().Press(wayOut);
    driver().Until(wayOut == "OnClick_HomeBtn" ? SceneName::kMenu : SceneName::kStoryLevel);
    driver().Wait(1);
    // The scale is shared by all scenes, so a pause left in force would freeze the next one.
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(StoryFlowTest, APauseThatIsClosedOrOvertakenInTimeNeverStopsTheClock) {
  StartStory(kBomb);
  driver().Press("OnClick_PauseBtn");
  // Closes the panel before the pause has stopped the clock. The wait that follows gives a late
  // stop time to show itself.
  driver().Wait(0.4);
  driver().Press("OnClick_PauseBtnClose");
  driver().Wait(1);
  EXPECT_EQ(Time::Scale(), 1);

  driver().Press("OnClick_PauseBtn");
  ActionManager::OnStoryLevelWin.Raise();
  driver().Wait(1);
  Press("OnClick_ClaimBtn");
  // With the clock stopped this scene change would not come, so reaching it shows that the win
  // overtook the pause.
  driver().Until(SceneName::kGame);
}

TEST_F(StoryFlowTest, LeavingInMidFlightOrMidDeathLeavesNothingBehind) {
  for (const int number : {kLava, kBomb, kTrain, kSinking, kTrap, kCrusher}) {
    SCOPED_TRACE(number);
    StartStory(number, {.framesPerSecond = 30});
    // Counted on the fresh level, as the measure for the one after the reload.
    const int objects = ObjectCount();
    ASSERT_TRUE(driver().WaitUntil([&rescue = Find<Rescue>()] { return rescue.isCaught; }));
    // Sends one screw towards a box and one towards a hole, so both kinds of flight are cut short
    // by the reload.
    EXPECT_TRUE(TapScrew(true) && TapScrew(false));
    Scenes::Reload();
    driver().Step();
    EXPECT_EQ(ObjectCount(), objects);
    // Gives anything left over from the old scene time to act on the new one, such as a death that
    // would end it.
    driver().Wait(3);
    EXPECT_EQ(Board().status, GameStatus::Playing);
  }
}

TEST_F(StoryFlowTest, APlankSwingsOnItsLastScrewAndFallsWithNone) {
  StartStory(kLava);
  PlankController& shelf = *Level().AllPlankControllers.back();
  // A copy, because taking out a screw may change the plank's own list while both are still
  // needed.
  const std::vector<Ref<Screw>> screws = shelf.ScrewList;
  ASSERT_EQ(screws.size(), 2);
  const Vec2 pin = screws[1]->object().Position();
  // A plank that swings keeps this distance from its pin, while one that slips or falls does not.
  const float reach = glm::distance(pin, Vec2(shelf.object().Position()));

  Level().NotifyScrewRemoved(*screws[0]);
  Level().ResetAllPlanks();  // it fixes nothing that has come loose
  driver().Wait(6);
  EXPECT_FALSE(shelf.IsReleased());
  EXPECT_NEAR(glm::distance(pin, Vec2(shelf.object().Position())), reach, 0.02);
  // Hanging well below the pin shows that the plank did swing and did not just stay where it was.
  EXPECT_LT(shelf.object().Position().y, pin.y - reach / 2);

  Level().NotifyScrewRemoved(*screws[1]);
  driver().Wait(3);
  EXPECT_TRUE(shelf.IsReleased());
  EXPECT_FALSE(shelf.object().IsActive());
}

}  // namespace

}  // namespace Boltrix3D
