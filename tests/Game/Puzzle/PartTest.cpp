/*
 * Runs the physics of a part as its screws come out: held by two, swinging on one, falling with
 * none. Build makes a fresh model from a blueprint that a test may adjust, and keeps references to
 * the plank and its screws. The tests then remove screws, let the driver pass time and compare
 * positions, in the model's own space once it has been turned.
 */
#include "Engine/Physics/Collider.h"
#include "Game/Screw/ScrewTarget.h"
#include "Scenes/Game/ModelTemplate.h"
#include "Support/EngineTest.h"

namespace Boltrix3D {

namespace {

// A plank that faces the camera, on three screws in a row.
class PartTest : public EngineTest {
 protected:
  static PartBlueprint Slab(Vec3 centre, Vec3 halfSize) {
    // The mesh is one vertex used three times, a triangle without area; the size of the slab lies
    // in its hulls.
    return {.centre = centre, .mesh = {{{}}, {0, 0, 0}}, .hulls = BoxCollider({Vec3(0), halfSize}).Hulls()};
  }

  void Build(const std::function<void(ModelBlueprint&)>& adjust = [](ModelBlueprint&) {}) {
    ModelBlueprint blueprint{.parts = {Slab(Vec3(0), {1.2f, 0.25f, 0.1f})}};
    for (const float x : {-1.0f, 0.0f, 1.0f}) blueprint.parts[0].screws.push_back({"screw", {x, 0, -0.1f}, -kForward});
    // Runs once the plank and its screws are in the blueprint. Further parts must go after the
    // plank, since FirstChild is taken to be it.
    adjust(blueprint);
    model_ = Instantiate(ModelTemplate(blueprint, kForward));
    plank_ = model_->FirstChild();
    screws_ = plank_->AllInChildren<Screw>();
    driver().Step();
  }

  // Leaves the plank on its right-hand screw.
  void RemoveTwoScrews() {
    screws_[0]->RemoveScrew();
    screws_[1]->RemoveScrew();
  }

  Ref<Object> model_, plank_;
  std::vector<Ref<Screw>> screws_;
};

TEST_F(PartTest, IsHeldThenSwingsThenFallsAndIsGone) {
  for (const bool brick : {false, true}) {
    Build([&](ModelBlueprint& model) { model.isBrickLevel = brick; });
    screws_[0]->RemoveScrew();
    // Removing the same screw again must not count as a second one, or the plank would already
    // swing.
    screws_[0]->RemoveScrew();
    driver().Wait(1);
    EXPECT_EQ(plank_->Position(), Vec3(0));

    screws_[1]->RemoveScrew();
    driver().Wait(12);
    // The last screw is at x = 1 and the plank's centre started 1 to its left, so at rest the
    // centre is 1 below the screw.
    EXPECT_THAT(plank_->Position(), IsWithin(0.01f, Vec3(1, -1, 0))) << "hangs straight down";

    screws_[2]->RemoveScrew();
    driver().Wait(2.9);
    EXPECT_LT(plank_->Position().y, -10);
    driver().Wait(0.2);
    EXPECT_FALSE(plank_);
  }
}

TEST_F(PartTest, OneThatDoesNotSwingStaysOnItsLastScrew) {
  Build([](ModelBlueprint& model) { model.parts[0].swings = false; });
  RemoveTwoScrews();
  driver().Wait(1);
  EXPECT_EQ(plank_->Position(), Vec3(0));
}

TEST_F(PartTest, WildTurningNeitherFlingsItNorMovesItsScrew) {
  // A wall behind the plank, from z = 0.05 to 1.05. The plank reaches z = 0.1, so the two overlap
  // from the start.
  Build([](ModelBlueprint& model) { model.parts.push_back(Slab({0, 0, 0.55f}, {2, 2, 0.5f})); });
  RemoveTwoScrews();
  const Vec3 pivot = screws_[2]->object().Position();
  Vec3 before = plank_->LocalPosition();
  for (int frame = 0; frame < 600; ++frame) {
    model_->SetRotation(FromEuler(Vec3(31, 17, 5) * static_cast<float>(frame)));
    driver().Step();
    ASSERT_THAT(model_->ToLocal(screws_[2]->object().Position()), IsWithin(0.005f, pivot));
    // The exchange stores the new position and hands back the last one, so this limits the
    // movement within one frame.
    ASSERT_LT(glm::distance(std::exchange(before, plank_->LocalPosition()), plank_->LocalPosition()), 0.08f);
  }
}

TEST_F(PartTest, ComesToRestOnANeighbourAndSwingsOffItWhenTheModelIsTurned) {
  // The block spans x from -0.8 to -0.2 and y from -1.5 to -0.9, in the way of the plank's left
  // end as it swings down.
  Build([](ModelBlueprint& model) { model.parts.push_back(Slab({-0.5f, -1.2f, 0}, Vec3(0.3f))); });
  RemoveTwoScrews();
  driver().Wait(3);
  const Vec3 rest = plank_->Position();
  EXPECT_GT(rest.y, -0.6f);
  for (int frame = 0; frame < 60; ++frame) {
    driver().Step();
    ASSERT_THAT(plank_->Position(), IsWithin(0.002f, rest)) << "no jitter";
  }

  // Upside down, the model's own up points to the ground, so the plank now hangs at y = 1 in local
  // space instead of -1.
  model_->SetRotation(TurnAbout(kForward, 180));
  driver().Wait(12);
  EXPECT_THAT(plank_->LocalPosition(), IsWithin(0.01f, Vec3(1, 1, 0)));
}

}  // namespace

}  // namespace Boltrix3D
