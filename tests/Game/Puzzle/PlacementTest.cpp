/*
 * Plays levels through taps and checks where the screws go: into a matching box, into a waiting
 * hole, or nowhere. Most tests repaint screws through TapScrewAs, since the dealt colours are
 * random, and kUnwanted sends a screw to the holes. Much of the outcome depends on time, so the
 * waits between a tap and its checks are part of what is tested.
 */
#include "Core/ActionManager.h"
#include "Core/PlayerData.h"
#include "Game/Bucket/BucketHandler.h"
#include "Game/Puzzle/PuzzleTest.h"
#include "driver/Solver.h"

namespace Boltrix3D {

namespace {

using PlacementTest = PuzzleTest;

TEST_F(PlacementTest, ThreeMatchingScrewsCloseABoxAndBringTheNext) {
  StartLevel(7);
  const ScrewColor color = ColorOfBox(0);
  const Ref<Bucket> box = Level().bucketHandlerRef->currentActiveBuckets[0];
  // The box counts the screws as soon as they are tapped; the counter on the screen follows only
  // after the waits below.
  for (int i = 0; i < 3; ++i) TapScrewAs(color);
  EXPECT_EQ(box->screwCount, 3);

  driver().Wait(0.65);
  EXPECT_TRUE(IsShown("0/39"));
  driver().Wait(0.1);
  EXPECT_TRUE(IsShown("3/39"));
  // The next comes in while the closed one rises away.
  driver().Wait(0.3);
  EXPECT_TRUE(box);
  // The closed box is still counted beside its neighbour and the newcomer, and the number drops to
  // 2 once it is gone.
  EXPECT_EQ(Board().boxes.size(), 3);
  driver().Wait(0.3);
  EXPECT_FALSE(box);
  // 39 screws less the 3 that left with the box.
  EXPECT_EQ(Board().screws.size(), 36);
  EXPECT_EQ(Board().boxes.size(), 2);
}

TEST_F(PlacementTest, FiveWrongTapsLoseWhenTheFifthLands) {
  StartLevel(7);
  int losses = 0;
  std::vector<std::string> toasts;
  ActionManager::LevelFailedAction.Subscribe(Level(), [&] { ++losses; });
  ActionManager::ShowMessageDialog.Subscribe(Level(), [&](const std::string& text) { toasts.push_back(text); });
  for (int i = 0; i < 5; ++i) TapScrewAs(kUnwanted);
  // Exactly one warning in five taps: it comes when the fourth screw leaves a single hole, and the
  // fifth adds none.
  EXPECT_THAT(toasts, testing::ElementsAre("Be careful! Only one hole is left!"));

  EXPECT_EQ(Find(TapScrewAs(kUnwanted)).place, ScrewPlace::Model) << "there is no hole for a sixth";
  // The fifth screw has its hole but is still on its way, so the level is not lost until it lands.
  EXPECT_EQ(Board().status, GameStatus::Playing);
  driver().Wait(1);
  EXPECT_EQ(Board().status, GameStatus::Lose);
  EXPECT_EQ(losses, 1);
}

TEST_F(PlacementTest, ANewBoxTakesWaitingScrewsEvenOneThatStillFlies) {
  StartLevel(7);
  BucketHandler& boxes = *Level().bucketHandlerRef;
  // Gives the boxes the unwanted colour beforehand, so that the one AddBucket brings in matches
  // the screws in the holes.
  for (const Ref<Bucket>& box : boxes.currentLevelAllBuckets) box->bucketColor = static_cast<BucketColor>(kUnwanted);
  const int landed = TapScrewAs(kUnwanted);
  boxes.AddBucket(3);
  driver().Wait(0.7);
  // Tapped while the new box is still arriving, so this screw also takes a hole and is in flight
  // when the box starts to collect.
  const int flying = TapScrewAs(kUnwanted);
  ASSERT_EQ(Board().takenHoles, 2);

  driver().Wait(2);
  EXPECT_EQ(Find(flying).place, ScrewPlace::Box);
  EXPECT_EQ(Find(landed).place, ScrewPlace::Box);
  EXPECT_EQ(boxes.currentActiveBuckets[2]->allConnectedScrews[0].get(), &ScrewOf(Find(flying)))
      << "the latest goes first";
  for (const Ref<Object>& hole : Level().allWaitingAreaHoleBlocks) {
    // Both flags must be cleared, also for the hole whose screw was called away before it landed.
    EXPECT_FALSE(hole->Require<HoleBlock>().isContainScrew);
    EXPECT_FALSE(hole->Require<HoleBlock>().isScrewFinnalyPlaced);
  }
}

TEST_F(PlacementTest, ACoveredScrewShakesForASecondAndStays) {
  StartLevel(7);
  const std::vector<ScrewSighting> screws = Board().screws;
  // Needs at least one blocked screw on the board, as the result of the search is dereferenced
  // unchecked.
  Screw& covered = ScrewOf(*std::ranges::find(screws, true, &ScrewSighting::blocked));
  const Vec3 rest = covered.object().LocalPosition();
  Level().StartPlacingScrew(covered.object());
  driver().Wait(0.1);
  EXPECT_NE(covered.object().LocalPosition(), rest);
  driver().Wait(0.85);
  // At 0.95 seconds the screw still bears the clicked tag; by 1.05 it has its usual tag and place
  // back.
  EXPECT_EQ(covered.object().tag, Screw::kClickedTag);
  driver().Wait(0.1);
  EXPECT_EQ(covered.object().tag, Screw::kTag);
  EXPECT_THAT(covered.object().LocalPosition(), IsNear(rest));
  EXPECT_EQ(Board().takenHoles, 0);
}

TEST_F(PlacementTest, ColoursFollowTheRecordAndTheLevelIsCompletedOnce) {
  StartLevel(3);
  // A box holds three screws, so a colour with 2 boxes must show on 6 screws.
  for (const auto [color, count] : Level().currentLevel.boxPairs)
    EXPECT_EQ(std::ranges::count(Board().screws, static_cast<ScrewColor>(color), &ScrewSighting::color), count * 3);

  int wins = 0;
  ActionManager::LevelCompleteAction.Subscribe(Level(), [&] { ++wins; });
  EXPECT_EQ(Solve(driver()), GameStatus::Win);
  // Leaves time for a second completion to be announced, which the count would then show.
  driver().Wait(2);
  EXPECT_EQ(wins, 1);
  EXPECT_THAT(Board().screws, testing::IsEmpty());
}

TEST_F(PlacementTest, TheFirstLessonsScrewAlwaysHasABox) {
  // Colours are dealt from the seed, so a single deal could pass by luck.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    StartLevel(1, {.seed = seed});
    // Finds the lesson's screw by position, as the one drawn at the world's origin.
    const Screw* centre = Level().ScrewAt(Rotation().ModelCamera()->WorldToScreen(Vec3(0)));
    ASSERT_TRUE(centre);
    EXPECT_TRUE(Board().HasRoomFor(centre->screwColor)) << seed;
    // A count that is not a multiple of 3 would leave a box of this colour that cannot be filled.
    EXPECT_EQ(std::ranges::count(Board().screws, centre->screwColor, &ScrewSighting::color) % 3, 0) << seed;
  }
}

TEST_F(PlacementTest, ALevelThatCannotStartOffersRetryAndHome) {
  Launch().Configure(R"({"extra":{"assetBundleDataLoadURLAndroid":"ftp://127.0.0.1"}})");
  EnterLevel(11);
  driver().Wait(1);
  EXPECT_TRUE(CanPress("OnClick_LoadingHomeBtn"));
  // Set before the press, so that the retry opens level 2, with its 18 screws, rather than level
  // 11 again.
  PlayerData::CurrentLevel.Set(2);
  driver().Press("OnClick_LoadingRetryBtn");
  driver().Until("Game");
  EXPECT_EQ(Board().screws.size(), 18);
}

}  // namespace

}  // namespace Boltrix3D
