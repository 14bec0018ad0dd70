#include "Engine/Runtime/Screen.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/HitArea.h"
#include "Engine/UI/Label.h"
#include "Game/Level/ModelBlueprint.h"
#include "Game/Puzzle/PuzzleTest.h"

namespace Boltrix3D {

namespace {

// Window pixels, from the top left.
struct Circle {
  Vec2 centre{0};
  float radius = 0;
};

// Where the model can reach at the default zoom, turned any way.
Circle ModelReach() {
  const Camera& camera = *ScrewHandler::Instance->blockRotationControllerRef->ModelCamera();
  const Vec3 centre = ScrewHandler::Instance->middleModelHandlerRef->object().Position();
  return {Screen::ToWindow(camera.WorldToScreen(centre)),
          kStageRadius * Screen::Height() / camera.VisibleArea().Size().y};
}

// What a finger reaches of an interface object.
Rect InWindow(const Object& object) {
  const Canvas& canvas = *object.GetInParents<Canvas>();
  const Rect world = object.Require<UIRect>().WorldRect();
  const Vec2 a = Screen::ToWindow(canvas.WorldToScreen({world.min, 0}));
  const Vec2 b = Screen::ToWindow(canvas.WorldToScreen({world.max, 0}));
  const HitArea* area = object.Get<HitArea>();
  const Vec2 margin = area ? area->margin * Screen::Width() / canvas.object().Require<UIRect>().Size().x : Vec2(0);
  return {glm::min(a, b) - margin, glm::max(a, b) + margin};
}

Rect InWindow(std::string_view name) {
  for (const Ref<UIRect>& rect : World::Root().AllInChildren<UIRect>(true))
    if (rect->object().name == name) return InWindow(rect->object());
  throw std::runtime_error(fmt::format("no {}", name));
}

float DistanceFrom(Vec2 point, const Rect& rect) {
  return glm::length(glm::max(glm::max(rect.min - point, point - rect.max), Vec2(0)));
}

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
    StartLevel(level, {.size = {450, 1050}});
    EXPECT_GE(ScrewsHeight() / usual, 0.95f) << level;
  }
}

constexpr const char* kDisplayAdOn = R"({"extra": {"app_ImmersiveShowStatus": 1}})";

// The display ad's corner takes room from the model only where the configuration shows the ad.
TEST_F(ModelFramingTest, TheDisplayAdTakesRoomOnlyWhereItIsShown) {
  StartLevel(13);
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
    EXPECT_GE(reach.centre.y - reach.radius, InWindow(Level().screwCountText->object()).max.y);
    EXPECT_LE(reach.centre.y + reach.radius, InWindow("HintBar").min.y);
    const Object& slider = Rotation().rotationSlider->object();
    std::vector<Rect> controls{InWindow(slider), InWindow("ResetRotationBlock"), InWindow("DisplayAd")};
    for (const auto& part : slider.Children()) controls.push_back(InWindow(*part));
    for (const Rect& control : controls) EXPECT_GE(DistanceFrom(reach.centre, control), reach.radius);

    // The circle is truly all the room that the model takes.
    for (int turn = 0; turn < 40; ++turn) {
      Rotation().currentRotationBlock->SetRotation(FromEuler(Vec3(turn * 37, turn * 53, turn * 71)));
      for (const ScrewSighting& screw : Board().screws)
        ASSERT_LE(glm::distance(screw.point, reach.centre), reach.radius) << turn;
    }
  }
}

}  // namespace

}  // namespace Boltrix3D
