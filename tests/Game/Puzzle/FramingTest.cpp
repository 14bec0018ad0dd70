/*
 * Checks how large the model is drawn and that it stays clear of the interface, over several
 * window shapes. Size is judged by the vertical spread of the screws, and clearance by the circle
 * from ModelReach, both in window pixels. The last test also turns the model to prove that circle
 * against the screws themselves.
 */
#include "Engine/UI/Label.h"
#include "Game/Puzzle/PuzzleTest.h"
#include "Game/Puzzle/ScreenGeometry.h"

namespace Boltrix3D {

namespace {

using namespace ScreenGeometry;

// Reads the board that is up at the time of the call, in pixels with y growing downwards, so the
// top is the smallest y. It needs a sighted board with screws: value() throws without a board, and
// no screws would give a huge negative height.
float ScrewsHeight() {
  float top = 1e9f, bottom = -1e9f;
  const BoardSighting board = SightBoard().value();
  for (const ScrewSighting& screw : board.screws) {
    top = glm::min(top, screw.point.y);
    bottom = glm::max(bottom, screw.point.y);
  }
  return bottom - top;
}

using ModelFramingTest = PuzzleTest;

TEST_F(ModelFramingTest, ATallScreenDrawsTheModelNearlyAsTallAsTheUsualOne) {
  for (const int level : {13, 30, 50}) {
    StartLevel(level, {.size = {540, 960}});
    const float usual = ScrewsHeight();
    // A model scaled with the window's width alone would come to 450 / 540, about 0.83 of the
    // usual height, and miss the 0.95.
    StartLevel(level, {.size = {450, 1050}});
    EXPECT_GE(ScrewsHeight() / usual, 0.95f) << level;
  }
}

constexpr const char* kDisplayAdOn = R"({"extra": {"app_ImmersiveShowStatus": 1}})";

// The display ad's corner takes room from the model only where the configuration shows the ad.
TEST_F(ModelFramingTest, TheDisplayAdTakesRoomOnlyWhereItIsShown) {
  StartLevel(13);
  // Measured before the relaunch, because ScrewsHeight can only see the current board.
  const float withoutAd = ScrewsHeight();
  Launch().Configure(kDisplayAdOn);
  EnterLevel(13);
  EXPECT_GT(withoutAd, 1.05f * ScrewsHeight());
}

TEST_F(ModelFramingTest, TheModelTurnedAnyWayKeepsClearOfTheBoardTheControlsAndTheEdges) {
  for (const PixelSize size : {PixelSize{540, 960}, {450, 1050}, {480, 1040}, {720, 960}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
    Launch({.size = size}).Configure(kDisplayAdOn);
    EnterLevel(13);
    const Circle reach = ModelReach();
    EXPECT_GE(reach.centre.x - reach.radius, 0);
    EXPECT_LE(reach.centre.x + reach.radius, size.width);
    // With y growing downwards, the circle's upper edge must lie below the bottom of the count
    // text, and its lower edge above the top of the hint bar.
    EXPECT_GE(reach.centre.y - reach.radius, InWindow(Level().screwCountText->object()).max.y);
    EXPECT_LE(reach.centre.y + reach.radius, InWindow("HintBar").min.y);
    const Object& slider = Rotation().rotationSlider->object();
    std::vector<Rect> controls{InWindow(slider), InWindow("ResetRotationBlock"), InWindow("DisplayAd")};
    // The slider's children are measured too, so one that sticks out of the slider's own rectangle
    // still counts.
    for (const auto& part : slider.Children()) controls.push_back(InWindow(*part));
    for (const Rect& control : controls) EXPECT_GE(DistanceFrom(reach.centre, control), reach.radius);

    // The circle is truly all the room that the model takes.
    for (int turn = 0; turn < 40; ++turn) {
      // Unequal steps for the three angles keep the 40 poses from repeating a turn about a single
      // axis.
      Rotation().currentRotationBlock->SetRotation(FromEuler(Vec3(turn * 37, turn * 53, turn * 71)));
      for (const ScrewSighting& screw : Board().screws)
        ASSERT_LE(glm::distance(screw.point, reach.centre), reach.radius) << turn;
    }
  }
}

}  // namespace

}  // namespace Boltrix3D
