#include "driver/Monkey.h"

#include "Core/PlayerData.h"
#include "Core/SceneNames.h"
#include "Support/GameTest.h"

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

// This run makes for the story's play button just as a tab press slides the home page, and the button with it, away.
TEST_F(GameTest, MonkeyGetsOnWhenTheButtonItMakesForSlidesAway) {
  constexpr int kSeed = 12;
  Launch({.seed = kSeed});
  Monkey(driver(), kSeed).Play(3400);
}

// This run leaves no screw under the first lesson's circle, and then taps only screws.
TEST_F(GameTest, MonkeyFollowsALessonWhoseScrewIsGone) {
  constexpr int kSeed = 209;
  Launch({.seed = kSeed});
  Monkey(driver(), kSeed).Play(7400);
}

}  // namespace

}  // namespace Boltrix3D
