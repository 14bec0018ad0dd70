#include "Game/Hub/HubTest.h"
#include "driver/Solver.h"

namespace Boltrix3D {

namespace {

class TutorialTest : public HubTest {
 protected:
  void ArriveAsNewPlayer(const DriverOptions& options = {}) {
    Launch(options);
    EnterScene(SceneName::kGame);
  }
};

TEST_F(TutorialTest, ANewPlayerChoosesALanguageLearnsWinsAndGoesOn) {
  ArriveAsNewPlayer();
  // Long enough for an idle spin to have moved the first screw from under its circle.
  driver().Wait(12);
  Press("Language_de");
  Press("SaveLanguageSelection");
  EXPECT_EQ(CountIn(ScrewPlace::Model), std::ssize(Board().screws)) << "a pop-up blocks taps";

  Press("TutorialCircle");
  EXPECT_EQ(CountIn(ScrewPlace::Flying), 1) << "the overlay lets the tap through";
  EXPECT_TRUE(IntPreference{"Click"}.IsOn());

  driver().Wait(1);
  EXPECT_FALSE(CanPress("OnClick_HoleHintButton"));
  driver().Drag({270, 560}, {310, 560}, 0.3);
  EXPECT_LT(Rotation().currentRotationBlock->Rotation().w, 0.99f);

  Press("TutorialCircle");
  EXPECT_EQ(Board().holes, 6);
  EXPECT_EQ(Stock(HintType::AddHoleHint), 2);
  Press("TutorialCircle");
  Press("TutorialCircle");
  driver().Wait(1.1);
  EXPECT_EQ(Board().boxes.size(), 3u);
  EXPECT_EQ(Stock(HintType::AddBucketHint), 2);
  EXPECT_FALSE(CanPress("TutorialCircle"));

  ASSERT_EQ(Solve(driver()), GameStatus::Win);
  Press("OnClick_ClaimBtn");
  driver().Wait(4);
  driver().Until(SceneName::kGame);
  EXPECT_TRUE(IsShown("Level 2"));
  EXPECT_EQ(Coins(), 315);
  EXPECT_EQ(PlayerData::SelectedLanguageCode.Get(), "de");
  EXPECT_FALSE(CanPress("SaveLanguageSelection"));
}

TEST_F(TutorialTest, TheSolverTakesOverRightAfterTheLanguageIsSaved) {
  ArriveAsNewPlayer();
  // The panel stays up for a frame after this press, and the solver must not press it again.
  Press("SaveLanguageSelection");
  EXPECT_EQ(Solve(driver()), GameStatus::Win);
}

TEST_F(TutorialTest, EveryLessonHasSomethingToShowWhateverTheSeed) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    ArriveAsNewPlayer({.seed = seed});
    Press("SaveLanguageSelection");
    Press("TutorialCircle");
    const std::vector<BoxSighting> boxes = Board().boxes;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].color, boxes[1].color) << "matching means choosing between colours";
    driver().Wait(1);
    EXPECT_EQ(CountIn(ScrewPlace::Box), 1) << "the screw under the circle has a box";

    driver().Drag({270, 560}, {310, 560}, 0.3);
    Press("TutorialCircle");
    Press("TutorialCircle");
    EXPECT_FALSE(IsShown("There are no screws to take out right now"));
    driver().Wait(1);
    EXPECT_EQ(Board().takenHoles, 0) << "the magnet had a screw to take";
    EXPECT_EQ(CountIn(ScrewPlace::Parked) + CountIn(ScrewPlace::Box), 2);
  }
}

TEST_F(TutorialTest, TheSolverFollowsItAtAnyWindowShapeAndARestartRepeatsIt) {
  for (const PixelSize size : {PixelSize{540, 1260}, PixelSize{1600, 900}}) {
    ArriveAsNewPlayer({.size = size, .seed = static_cast<std::uint64_t>(size.width)});
    Press("SaveLanguageSelection");
    Press("OnClick_PauseBtn");
    Press("OnClick_RestartBtn");
    driver().Until(SceneName::kGame);
    EXPECT_TRUE(CanPress("SaveLanguageSelection"));
    EXPECT_EQ(Solve(driver()), GameStatus::Win);
  }
}

}  // namespace

}  // namespace Boltrix3D
