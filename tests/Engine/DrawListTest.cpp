#include "Engine/Render/DrawList.h"

#include <gtest/gtest.h>

#include "driver/AllocationCount.h"

namespace Boltrix3D {

namespace {

constexpr int kShapes = 64;

// A painting of `kShapes` quads, of which the first `shown` lie inside its one view.
void Paint(Painting& painting, int shown) {
  painting.shapes.clear();
  painting.vertices.clear();
  for (int i = 0; i < kShapes; ++i) {
    const Vec2 centre = i < shown ? Vec2(0) : Vec2(1000);
    painting.shapes.push_back({.sortingOrder = i,
                               .bounds = Rect::Around(centre, Vec2(1)),
                               .firstVertex = painting.vertices.size(),
                               .vertexCount = 4});
    painting.vertices.insert(painting.vertices.end(), 4, QuadVertex{.position = Vec3(centre, 0)});
  }
}

// Drops and stones come and go while a level plays, so a view often shows more than it ever has; the painting's
// memory already has room for them, and the draw list must not allocate for them either.
TEST(DrawListTest, AViewThatShowsMoreThanEverBeforeAllocatesNothingWhileThePaintingHasRoom) {
  Painting painting;
  painting.views.push_back({.area = Rect::Around(Vec2(0), Vec2(10)), .layers = MaskOf(0)});
  DrawList list;
  Paint(painting, 1);
  list.Build(painting);
  ASSERT_EQ(list.vertices.size(), 4u);

  Paint(painting, kShapes / 2);
  const std::uint64_t before = AllocationCount();
  list.Build(painting);
  EXPECT_EQ(AllocationCount() - before, 0u);
  EXPECT_EQ(list.vertices.size(), 4u * kShapes / 2);
}

}  // namespace

}  // namespace Boltrix3D
