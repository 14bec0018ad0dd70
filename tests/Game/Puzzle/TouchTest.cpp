/*
 * Feeds window events into level 7 and checks what the player would see: screws taken, the turn of
 * the model, the zoom and the fading of a held part. SetUp starts the level, the driver sends
 * input, and Wait or Step lets game time pass before the result is read. Pose and Zoom read the
 * live state, so a test copies the earlier value before the input that may change it.
 */
#include "Engine/Runtime/Screen.h"
#include "Game/Puzzle/PuzzleTest.h"
#include "Game/Screw/ScrewTarget.h"

namespace Boltrix3D {

namespace {

using Type = WindowEvent::Type;

class TouchTest : public PuzzleTest {
 protected:
  void SetUp() override { StartLevel(7); }

  static float Zoom() { return Rotation().ModelCamera()->orthographicSize; }
  static Quat Pose() { return Rotation().currentRotationBlock->Rotation(); }
};

TEST_F(TouchTest, APressIsATapOnlyWithinTenPixels) {
  for (const auto& [wander, isTap] : {std::pair(11.0f, false), std::pair(9.0f, true)}) {
    const ScrewSighting screw = AnyFreeScrew();
    driver().Send({Type::TouchDown, screw.point.x, screw.point.y});
    driver().Send({Type::TouchMove, screw.point.x + wander, screw.point.y});
    // The finger returns to its starting point before the release, so the farthest wander decides,
    // not the distance between press and release: 11 pixels spoil the tap, 9 do not.
    driver().Send({Type::TouchMove, screw.point.x, screw.point.y});
    driver().Send({Type::TouchUp, screw.point.x, screw.point.y});
    EXPECT_EQ(Find(screw.id).place != ScrewPlace::Model, isTap) << wander;
    driver().Wait(1);
  }
}

TEST_F(TouchTest, ADragTurnsTheSameShareOfTheScreenByTheSameAngleAndResetUndoesIt) {
  for (const int height : {960, 1920}) {
    driver().application().Resize({height * 9 / 16, height});
    driver().Step();
    // A tenth of the height is 96 pixels on the small screen and 192 on the large one, yet both
    // must give the same angle.
    const Vec2 start = Screen::Size() * Vec2(0.4f, 0.6f), end = start + Vec2(height / 10, 0);
    driver().Send({Type::MouseDown, start.x, start.y});
    driver().Send({Type::MouseMove, end.x, end.y});
    driver().Wait(1);
    driver().Send({Type::MouseUp, end.x, end.y});
    EXPECT_NEAR(ToEuler(Pose()).y, -91.8f, 0.1f);

    driver().Press("ResetRotationBlock");
    driver().Wait(0.6);
    // A quaternion and its negative are the same rotation, so w may be 1 or -1 for an unturned
    // model.
    EXPECT_NEAR(glm::abs(Pose().w), 1, 1e-4);
  }
}

TEST_F(TouchTest, TheModelSpinsOnlyWhenLeftAlone) {
  driver().Tap({20, 700});
  const Quat before = Pose();
  driver().Wait(3.9);
  EXPECT_NEAR(ToEuler(Pose()).y, ToEuler(before).y, 0.01f);
  // This makes 6 seconds since the tap; the model stood still for the first 3.9.
  driver().Wait(2.1);
  EXPECT_NEAR(ToEuler(Pose()).y - ToEuler(before).y, 10, 0.5f);
}

TEST_F(TouchTest, PinchWheelAndSliderZoomWithinTheRangeAndTakeNoScrew) {
  const Quat before = Pose();
  driver().Pinch(4);
  driver().Wait(1);
  EXPECT_NEAR(Zoom(), 3, 0.01f);
  EXPECT_NEAR(Rotation().rotationSlider->Value(), 1, 0.01f);
  EXPECT_NEAR(glm::abs(glm::dot(Pose(), before)), 1, 1e-5);

  driver().Send({.type = Type::Wheel, .y = -2});
  driver().Wait(1);
  // Two notches back add 0.7 to the size of 3 that the pinch left.
  EXPECT_NEAR(Zoom(), 3.7f, 0.01f);

  const Rect track = Rotation().rotationSlider->object().Require<UIRect>().WorldRect();
  driver().Tap(Screen::ToWindow(Level()._camera->WorldToScreen({track.At({0.5f, 0.25f}), 0})));
  driver().Wait(1);
  EXPECT_NEAR(Zoom(), 5.5f, 0.01f);
  EXPECT_EQ(Level().allCurrentBlockScrewsForShuffle.size(), 39);
}

TEST_F(TouchTest, AtAnyZoomAScrewLeavesWithoutAJumpAndLandsInTheSamePlace) {
  for (const PixelSize size : {PixelSize{540, 960}, {450, 1050}}) {
    std::optional<Vec2> landing;
    for (const float notches : {0.0f, 10.0f, -10.0f}) {
      StartLevel(7, {.size = size, .framesPerSecond = 2000});
      driver().Send({.type = Type::Wheel, .y = notches});
      driver().Wait(0.6);
      Vec2 point = AnyFreeScrew().point;
      const Screw& screw = ScrewOf(Find(TapScrewAs(kUnwanted)));
      ASSERT_TRUE(screw.isBeingPlaced);
      while (screw.isBeingPlaced) {
        driver().Step();
        const Vec2 next = Screen::ToWindow(Level().ScreenPointOf(screw));
        // The exchange stores the new point and hands back the old one, so each frame is measured
        // against the one before. At 2000 frames a second a step is half a millisecond, and a
        // larger move is a jump.
        ASSERT_LT(glm::distance(std::exchange(point, next), next), 5) << notches;
      }
      // The first zoom has no landing yet and is compared with itself; each later one is compared
      // with the zoom before it, at the same screen size.
      EXPECT_THAT(point, IsWithin(0.1f, landing.value_or(point)));
      EXPECT_THAT(screw.object().Scale(), IsNear(Vec3(1)));
      landing = point;
    }
  }
}

TEST_F(TouchTest, AHeldPartIsSeeThroughUntilTheRelease) {
  const auto seeThroughParts = [] {
    return std::ranges::count_if(Rotation().currentRotationBlock->AllInChildren<Renderer>(),
                                 [](const Ref<Renderer>& part) { return part->Tint().a < 1; });
  };
  driver().Send({Type::TouchDown, 255, 520});
  driver().Wait(0.05);
  EXPECT_EQ(seeThroughParts(), 0);
  // The part fades between 0.05 and 0.15 seconds of holding, whereas the release restores it with
  // no frame in between.
  driver().Wait(0.1);
  EXPECT_EQ(seeThroughParts(), 1);
  driver().Send({Type::TouchUp, 255, 520});
  EXPECT_EQ(seeThroughParts(), 0);
}

}  // namespace

}  // namespace Boltrix3D
