/*
 * Checks the small reusable props on hand-made objects in an otherwise empty world. A test sets
 * the public fields of a component right after adding it, lets the driver run for some seconds,
 * and then reads the state that the component has reached. No level is loaded, so whatever a prop
 * needs around it, such as colliders, tags or spawn points, is put there by the test.
 */
#include "Engine/Scene/World.h"
#include "Game/StoryLevel/PlankScrewDetector.h"
#include "Game/StoryLevel/StoryScrew.h"
#include "StoryLevels/Camera/FPSDisplay.h"
#include "StoryLevels/Props/KillZones.h"
#include "StoryLevels/Props/Spawner.h"
#include "StoryLevels/Props/SpriteAnimation.h"
#include "Support/EngineTest.h"

namespace Boltrix3D {

namespace {

using PropTest = EngineTest;

// Returns the object and not the collider, so that calls can be chained. The balls are given no
// position of their own and overlap where they are created, which is what brings about the
// contacts.
Object& AddBall(Object& object, std::string tag = "") {
  object.tag = std::move(tag);
  return object.Add<Collider2D>(Shape2D::Circle(1)).object();
}

TEST_F(PropTest, ASpriteAnimationRunsThereAndBack) {
  auto& animation = Object::Create("Flame").Add<SpriteRenderer>().object().Add<SpriteAnimation>();
  animation.frames.resize(3);
  std::vector<int> shown;
  driver().Wait(0.05);
  // The 0.05 s before the loop puts the readings midway between multiples of 0.1 s, at 0.05, 0.15
  // and so on up to 0.65 s. The first frame is read twice at the turn, the last one only once.
  for (int i = 0; i < 7; ++i, driver().Wait(0.1)) shown.push_back(animation.currentFrame);
  EXPECT_THAT(shown, testing::ElementsAre(0, 1, 2, 1, 0, 0, 1));
}

TEST_F(PropTest, ASpawnerThrowsWhatItIsGivenBackAndStopsWhenAllAreOut) {
  auto& spawner = Object::Create("Spawner").Add<Spawner>();
  spawner.prefabs = {[](Object& stone) { stone.Add<RigidBody2D>(); }};
  spawner.spawnPoints = {Object::Create("Point")};
  spawner.firstWaveSpawn = 2;
  spawner.maxObjects = 3;
  driver().Wait(1);
  Object& first = *spawner.object().FirstChild();
  // Two stones are out after the first wave, so giving one back leaves 1. Two more then make 3,
  // the maximum, and the returned stone has to be among them.
  spawner.ObjectDestroyed(first);
  EXPECT_FALSE(first.IsActive());
  EXPECT_EQ(spawner.currentObjects, 1);

  driver().Wait(2);
  EXPECT_TRUE(first.IsActive());
  EXPECT_EQ(spawner.currentObjects, 3);
  EXPECT_FALSE(spawner.canSpawn);
}

TEST_F(PropTest, TheSmallPartsForLevelAuthorsDoTheirJobs) {
  Ref<PlankController> plank;
  Ref<Screw> screw;
  Ref<Object> stone, pooledStone, pebble, shifted;
  World::Build([&] {
    plank = Object::Create("Plank").Add<RigidBody2D>(RigidBody2D::Type::Kinematic).object().Add<PlankController>();
    AddBall(plank->object().AddChild("Detector")).Add<PlankScrewDetector>();
    screw = Object::Create("Screw").Add<Screw>();
    AddBall(screw->object().AddChild("Head"));

    AddBall(Object::Create("Grinder")).Add<StoneDestory>();
    stone = AddBall(Object::Create("Stone"), StoryTag::kStone);
    pooledStone = AddBall(Object::Create("Pooled"), StoryTag::kStone);
    pooledStone->Add<PooledObject>();
    pebble = AddBall(Object::Create("Pebble"));

    auto& data = (shifted = Object::Create("Shifted"))->Add<StoryScrew>();
    data.addPositionInZ = true;
    // Only z may be applied: from the origin this offset leads to (0, 0, 3), not to (1, 2, 3).
    data.addPositionOffset = {1, 2, 3};

    Object::Create("Meter").Add<FPSDisplay>();
  });
  driver().Wait(1.1);

  EXPECT_THAT(plank->ScrewList, testing::ElementsAre(screw));
  EXPECT_THAT(screw->attachedRigidbodies, testing::ElementsAre(plank));
  // A Ref tests false once its object is destroyed; the pooled stone must still exist and merely
  // be switched off.
  EXPECT_FALSE(stone);
  ASSERT_TRUE(pooledStone) << "a pooled stone goes back to its pool";
  EXPECT_FALSE(pooledStone->IsActiveSelf());
  EXPECT_TRUE(pebble);
  EXPECT_THAT(shifted->Position(), IsNear(Vec3(0, 0, 3)));
  EXPECT_TRUE(IsShown("FPS: 60"));
}

}  // namespace

}  // namespace Boltrix3D
