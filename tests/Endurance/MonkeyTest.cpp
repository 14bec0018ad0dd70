#include "driver/Monkey.h"

#include "Core/PlayerData.h"
#include "Core/SceneNames.h"
#include "Engine/Runtime/Screen.h"
#include "Game/Block/BlockRotationController.h"
#include "Game/Screw/ScrewHandler.h"
#include "Support/GameTest.h"
#include "driver/InterfaceProbe.h"

namespace Boltrix3D {

namespace {

constexpr int kFrames = 2500;

class MonkeyTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeyTest, BreaksNothingFromTheTitleScreenOn) { Monkey(driver(), GetParam()).Play(kFrames); }

TEST_P(MonkeyTest, BreaksNothingInAStoryLevel) {
  driver();
  PlayerData::CurrentStoryLevel.Set(GetParam() * 4);
  EnterScene(SceneName::kStoryLevel);
  Monkey(driver(), GetParam()).Play(kFrames / 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1, 2, 3));

// A tab pressed on the home page slides the page, and its play button with it, away; making for the button then is
// no fault of the game.
TEST_F(GameTest, MonkeyGetsOnWhenTheButtonItMakesForSlidesAway) {
  EnterScene(SceneName::kMenu);
  driver().Wait(1);
  const Vec2 resting = SightButton("OnClick_PlayBtn").value().centre;
  driver().Tap(SightButton("OnClick_SettingBtn").value().centre);
  const std::optional<ButtonSighting> sliding = SightButton("OnClick_PlayBtn");
  ASSERT_TRUE(sliding && sliding->centre != resting);
  EXPECT_NO_THROW(Monkey(driver(), 1).GetOn());
}

// With the screw under the first lesson's circle gone, only the circle leads on.
TEST_F(GameTest, MonkeyFollowsALessonWhoseScrewIsGone) {
  EnterScene(SceneName::kGame);
  driver().Press("SaveLanguageSelection");
  ASSERT_TRUE(driver().WaitUntil([] { return CanPress("TutorialCircle"); }, 2));
  ScrewHandler& level = *ScrewHandler::Instance;
  const Vec2 circle = Screen::FromWindow(SightButton("TutorialCircle")->centre);
  level.StartPlacingScrew(level.ScrewAt(circle)->object());
  driver().Wait(1);
  ASSERT_EQ(level.ScrewAt(circle), nullptr);

  Monkey monkey(driver(), 1);
  for (int move = 0; move < 3; ++move) {
    monkey.GetOn();
    driver().Wait(0.2);
  }
  EXPECT_TRUE(level.blockRotationControllerRef->ableToRotate) << "the next lesson, which turns the model, has come";
}

}  // namespace

}  // namespace Boltrix3D
