/*
 * Checks the size and position that two fitters give the camera for small handmade levels. The
 * fixture launches the engine and makes an empty level, and the tests add pictures before they ask
 * for a fit.
 */
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "StoryLevels/Camera/CameraAutoFit.h"
#include "StoryLevels/Camera/SafeAreaFitter.h"
#include "Support/EngineTest.h"

namespace Boltrix3D {

namespace {

class FramingTest : public EngineTest {
 protected:
  void SetUp() override {
    Launch();
    camera = Object::Create("Camera").Add<Camera>();
    level = Object::Create("level 1");
  }

  Object& AddPicture(std::string name, Vec2 size) {
    Object& picture = level->AddChild(std::move(name));
    picture.Add<SpriteRenderer>().size = size;
    return picture;
  }

  Ref<Camera> camera;
  Ref<Object> level;
};

TEST_F(FramingTest, TheBackgroundComesBeforeTheSpritesAndThoseBeforeTheColliders) {
  auto& fit = camera->object().Add<CameraAutoFit>();
  const auto fittedSize = [&] {
    fit.UpdateCameraFit(true);
    return camera->orthographicSize;
  };
  AddPicture("Sky Layer", {500, 500}).Add<Collider2D>(Shape2D::Box({2, 20}));
  // Half the collider's height of 20, times 0.85. The much larger sky is passed over.
  EXPECT_FLOAT_EQ(fittedSize(), 8.5f);
  AddPicture("bg_tree", {400, 1});
  // A width of 400 would need far more, so the size stops at 30.
  EXPECT_EQ(fittedSize(), 30);
  AddPicture("BG", {20, 30}).SetPosition({1, 2, 0});
  // At 540 by 960 the width decides: 10 / 0.5625 is 17.78, and 0.85 of that is 15.11.
  EXPECT_NEAR(fittedSize(), 15.11, 0.01);
  EXPECT_THAT(camera->object().Position(), IsNear(Vec3(1, 2, 0)));

  driver().application().Resize({720, 960});
  driver().Step();
  // The wider screen needs just 13.3 for the width, so half the height, 15, decides.
  EXPECT_FLOAT_EQ(camera->orthographicSize, 15 * 0.85f);
}

TEST_F(FramingTest, TheSafeAreaFitterLeavesMarginsAndWidensOnNarrowScreens) {
  AddPicture("Target", {9, 4});
  level->Add<SafeAreaFitter>();
  // Half the width of 9 over 0.5625 is 8, and a tenth is added as margin.
  EXPECT_FLOAT_EQ(camera->orthographicSize, 8.8f);
  EXPECT_FLOAT_EQ(camera->object().Position().y, 0.35f);
  driver().application().Resize({450, 1000});
  driver().Step();
  // The same sum gives 4.5 / 0.45 = 10, or 11 with its margin, before the narrow screen widens it
  // further.
  EXPECT_FLOAT_EQ(camera->orthographicSize, 11 * 1.0375f);
}

}  // namespace

}  // namespace Boltrix3D
