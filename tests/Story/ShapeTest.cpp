/*
 * Checks the layout of the story levels on windows of different shapes. Sight starts a level at a
 * given size and gathers the rectangles of the board, the screws and the character, and the tests
 * compare these. World rectangles pass through InWindow first, so the comparisons are in window
 * pixels, where y grows downwards and a larger y is lower on the screen.
 */
#include <fmt/format.h>

#include "Engine/Runtime/Screen.h"
#include "Game/Level/ModelBlueprint.h"
#include "Game/StoryLevel/StoryScrewHandler.h"
#include "Story/StoryTest.h"
#include "StoryLevels/Camera/Bounds.h"

namespace Boltrix3D {

namespace {

// What a player sees of a story level, in window pixels from the top left.
struct Sighting {
  Vec2 window{0};
  Rect board;      // the boxes and the waiting row
  Rect screws;     // their heads
  Rect character;  // as drawn
};

// The world's y grows upwards and the window's downwards, so the lower world corner lands at the
// larger y. Taking the minimum and maximum anew keeps min below max in both directions.
Rect InWindow(const Rect& world) {
  const Camera& camera = *StoryScrewHandler::instance->_camera;
  const Vec2 a = Screen::ToWindow(camera.WorldToScreen({world.min, 0}));
  const Vec2 b = Screen::ToWindow(camera.WorldToScreen({world.max, 0}));
  return {glm::min(a, b), glm::max(a, b)};
}

Rect DrawnInWindow(std::string_view name) {
  const Object* part = nullptr;
  StoryLevelHandler::Instance->object().Visit(false, [&](const Object& object) {
    // The visit goes on after a match, so the check on part keeps the first object of that name.
    if (!part && object.name == name) part = &object;
  });
  if (!part) throw std::runtime_error(fmt::format("no {}", name));
  return InWindow(UnionOf(*part, ShownBounds).value());
}

class StoryShapeTest : public StoryTest {
 protected:
  Sighting Sight(int number, PixelSize size) {
    StartStory(number, {.size = size});
    driver().Step();
    // Projects a square with the head's radius as its side; its width in the window is the radius
    // in pixels.
    const float radius = InWindow({Vec2(0), Vec2(kScrewHeadRadius)}).Size().x;
    std::optional<Rect> heads;
    for (const ScrewSighting& screw : Board().screws)
      for (const Vec2 side : {Vec2(-radius), Vec2(radius)})
        heads = heads ? heads->Including(screw.point + side) : Rect{screw.point + side, screw.point + side};
    // With no screws on the board there is no rectangle, and value() throws instead of reporting
    // an empty one.
    return {{size.width, size.height}, DrawnInWindow("Board"), heads.value(), DrawnInWindow("Character")};
  }
};

TEST_F(StoryShapeTest, EveryLevelShowsItsScrewsAndCharacterWholeAndClearOfTheBoard) {
  for (const PixelSize size : {PixelSize{540, 960}, {450, 1050}, {720, 960}})
    for (int number = 1; number <= kLast; ++number) {
      SCOPED_TRACE(fmt::format("level {} at {}x{}", number, size.width, size.height));
      const Sighting seen = Sight(number, size);
      for (const Rect& part : {seen.screws, seen.character}) {
        EXPECT_GE(part.min.x, 0);
        EXPECT_LE(part.max.x, seen.window.x);
        // The top edge of the part must lie strictly below the bottom edge of the board.
        EXPECT_GT(part.min.y, seen.board.max.y);
        EXPECT_LE(part.max.y, seen.window.y);
      }
    }
}

// The spare height of a tall screen goes above the boxes and below the floor, not between the boxes and the planks.
TEST_F(StoryShapeTest, OnATallScreenTheBoxesStayAsCloseToTheScrewsAsOnTheUsualOne) {
  // Measured in window widths, because the two windows differ in size. The tolerance of 0.01 is
  // 4.5 pixels in a window 450 wide.
  const auto gapInWidths = [](const Sighting& seen) { return (seen.screws.min.y - seen.board.max.y) / seen.window.x; };
  for (int number = 1; number <= kLast; ++number) {
    const float usual = gapInWidths(Sight(number, {540, 960}));
    EXPECT_NEAR(gapInWidths(Sight(number, {450, 1050})), usual, 0.01f) << "level " << number;
  }
}

}  // namespace

}  // namespace Boltrix3D
