#include <nlohmann/json.hpp>

#include "Core/SceneNames.h"
#include "Engine/Scene/World.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Game/UI/GameUIHandler.h"
#include "Support/GameTest.h"
#include "driver/BoardProbe.h"
#include "driver/Commands.h"
#include "driver/InterfaceProbe.h"
#include "driver/Solver.h"
#include "driver/State.h"

namespace Boltrix3D {

namespace {

using PlayTest = GameTest;

TEST_F(PlayTest, TheSameSeedAndScriptGiveTheSameRun) {
  const auto play = [this](std::uint64_t seed) {
    StartLevel(8, {.seed = seed});
    for (const char* line : {"key space", "drag 200 560 330 500 0.2", "key space", "pinch 1.5", "key space", "wait 1",
                             "key space", "wait 2"})
      EXPECT_TRUE(RunCommand(driver(), line).at("ok")) << line;
    return DescribeState(driver()).dump();
  };
  const std::string first = play(5);
  EXPECT_EQ(play(5), first);
  EXPECT_NE(play(6), first);
}

TEST_F(PlayTest, ALevelPlaysAtAnyFrameRateZoomAndWindowShape) {
  struct Case {
    int framesPerSecond;
    float wheelNotches;
    PixelSize size;
  };
  for (const auto [framesPerSecond, wheelNotches, size] :
       {Case{30, 10, {540, 960}}, Case{60, -10, {540, 1260}}, Case{120, 0, {1600, 900}}}) {
    StartLevel(2, {.size = size, .framesPerSecond = framesPerSecond});
    driver().Send({.type = WindowEvent::Type::Wheel, .y = wheelNotches});
    driver().Wait(1);
    EXPECT_EQ(Solve(driver()), GameStatus::Win) << framesPerSecond;
  }
}

TEST_F(PlayTest, IdlingTurningAndFlyingAllocateNothingAndTakeFewDrawCalls) {
  StartLevel(10);
  const auto expectSteady = [this](const char* what) {
    const FrameTimes times = driver().Time(12);
    EXPECT_EQ(times.allocations, 0) << what;
    EXPECT_LE(times.stats.drawCalls, 40) << what;
  };
  driver().Wait(3);
  expectSteady("idling");
  driver().Drag({200, 560}, {300, 560}, 0.05);
  expectSteady("turning");
  driver().Send({.type = WindowEvent::Type::KeyDown, .key = Key::Space});
  driver().Wait(0.05);
  for (int stretch = 0; stretch < 3; ++stretch) expectSteady("flying");
}

TEST_F(PlayTest, TheDriverRefusesWhatItCannotDo) {
  StartLevel(2);
  for (const char* line :
       {"dance", "tap 1", "press Nothing", "clock 2027-02-30T00:00:00", "pref Key [1]", "resize 0x0", "start"})
    EXPECT_FALSE(RunCommand(driver(), line).at("ok")) << line;
}

TEST_F(PlayTest, APressWaitsForItsButtonToRestAndAMissFailsWithTheFingerLifted) {
  EnterScene(SceneName::kMenu);
  // Pressed at once, the close button of the profile panel is still on its way in with the panel.
  for (const char* line : {"press OnClick_ProfileBtn", "press OnClickCloseProfilePanel"})
    EXPECT_TRUE(RunCommand(driver(), line).at("ok")) << line;
  driver().Wait(1);
  EXPECT_FALSE(CanPress("OnClickCloseProfilePanel"));

  // One that never rests is gone from under the finger a frame after the press. (A button drops its own tweens when
  // it is pressed, and so it is its row that moves.)
  StartLevel(2);
  const std::vector<Ref<Button>> buttons = World::Root().AllInChildren<Button>();
  Object& row =
      *(*std::ranges::find(buttons, "OnClick_HoleHintButton", [](auto& button) { return button->object().name; }))
           ->object()
           .Parent();
  const Vec3 rest = row.LocalPosition();
  const int holes = SightBoard()->holes;
  const Tween sway = Tweens::LocalMove(row, Tweens::kX, rest.x + 600, 0.05f).Eased(Ease::Linear).BackAndForth();
  EXPECT_FALSE(RunCommand(driver(), "press OnClick_HoleHintButton").at("ok"));
  EXPECT_EQ(SightBoard()->holes, holes);

  // The finger that missed was lifted, so that the next press, of another button, is heard.
  sway.Kill();
  row.SetLocalPosition(rest);
  EXPECT_TRUE(RunCommand(driver(), "press OnClick_PauseBtn").at("ok"));
  EXPECT_TRUE(GameUIHandler::instance->pausePanel->IsActive());
}

}  // namespace

}  // namespace Boltrix3D
