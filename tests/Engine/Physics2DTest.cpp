/*
 * Checks contacts between 2D colliders, the reuse of freed memory, animator states and travel
 * along a spline. In the contact tests a witness on one object notes by name what enters, leaves
 * or triggers it, while the others fall as bodies or are moved by hand. The expected list gives
 * both the order and the number of the calls, so a contact reported twice fails as well.
 */
#include "Engine/Physics2D/Physics2D.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "Engine/Animation/Animator.h"
#include "Engine/Math/Spline.h"
#include "Engine/Physics2D/RigidBody2D.h"
#include "Engine/Scene/Object.h"
#include "Support/EngineTest.h"
#include "driver/AllocationCount.h"

namespace Boltrix3D {

namespace {

using testing::ElementsAre;

class Witness : public Component, public ContactListener2D {
 public:
  std::vector<std::string> heard;
  bool destroysVisitors = false;

 private:
  void OnCollisionEnter2D(Object& other) override {
    heard.push_back("enter " + other.name);
    // Comes after the name is noted, since `other` must not be used once it is destroyed.
    if (destroysVisitors) other.DestroyNow();
  }
  void OnCollisionExit2D(Object& other) override { heard.push_back("exit " + other.name); }
  void OnTriggerEnter2D(Object& other) override { heard.push_back("trigger " + other.name); }
};

class Physics2DTest : public EngineTest {
 protected:
  // The position is set before the collider is added, so the collider starts out where it belongs.
  static Object& Make(std::string name, Vec2 at, Shape2D shape) {
    Object& object = Object::Create(std::move(name));
    object.SetPosition({at, 0});
    return object.Add<Collider2D>(std::move(shape)).object();
  }
};

TEST_F(Physics2DTest, ABallLandsOnceAndLeavesWhenItIsSwitchedOff) {
  auto& floor = Make("floor", {0, 0}, Shape2D::Box({10, 1})).Add<Witness>();
  Object& ball = Make("ball", {0, 2}, Shape2D::Circle(0.5f)).Add<RigidBody2D>().object();
  driver().Wait(2);
  // The floor's top is at 0.5 and the ball's radius is 0.5, so it rests with its centre at 1.
  EXPECT_NEAR(ball.Position().y, 1, 0.03);
  ball.SetActive(false);
  driver().Wait(0.1);
  EXPECT_THAT(floor.heard, ElementsAre("enter ball", "exit ball"));
}

TEST_F(Physics2DTest, ObjectsMovedByHandMeetWithoutADynamicBody) {
  auto& witness = Make("witness", {0, 0}, Shape2D::Circle(1)).Add<Witness>();
  Object& wall = Make("wall", {5, 0}, Shape2D::Box({1, 1}));
  Object& zone = Make("zone", {5, 0}, Shape2D::Box({1, 1}));
  zone.Require<Collider2D>().isTrigger = true;
  // Lies right on the witness, but is never heard, because its mask leaves the witness out.
  Make("stranger", {0, 0}, Shape2D::Circle(1)).Require<Collider2D>().meets = MaskOf(3);
  // Witness and wall touch within 1 + 0.5 of each other. At 5 they are apart, at 1 they meet, at
  // 0.5 they still touch without a second "enter", and back at 5 they part.
  for (const float x : {5.0f, 1.0f, 0.5f, 5.0f}) {
    for (Object* object : {&wall, &zone}) object->SetPosition({x, 0, 0});
    driver().Wait(0.1);
  }
  EXPECT_THAT(witness.heard, ElementsAre("enter wall", "trigger zone", "exit wall"));
}

TEST_F(Physics2DTest, AListenerMayDestroyWhatItTouches) {
  auto& floor = Make("floor", {0, 0}, Shape2D::Box({10, 1})).Add<Witness>();
  floor.destroysVisitors = true;
  // Both balls fall from the same height, so one is destroyed while the contact of the other is
  // still to be dealt with.
  for (const float x : {-2.0f, 2.0f}) Make("ball", {x, 2}, Shape2D::Circle(0.5f)).Add<RigidBody2D>();
  driver().Wait(1);
  EXPECT_THAT(floor.heard, ElementsAre("enter ball", "exit ball", "enter ball", "exit ball"));
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 20).size(), 1);
}

// A body's memory is used again in play; under the address sanitizer it is freed, so that a stale body is caught.
TEST(RecyclerTest, MemoryOfAGoneObjectIsReusedUnlessASanitizerWatches) {
  struct Body {
    std::uint64_t serial;
  };
  Recycler<Body> recycler;
  recycler.Reserve(1);
  auto first = recycler.Make(Body{1});
  // Kept only to compare addresses, never read through. Under the thread sanitizer neither branch
  // below is compiled, and it goes unused.
  [[maybe_unused]] const Body* gone = first.get();
  first.reset();
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_TRUE(__asan_address_is_poisoned(gone));
#elif !defined(__SANITIZE_THREAD__)
  // Counted after Reserve and the first body, so that the second must do entirely with memory that
  // is already there.
  const std::uint64_t before = AllocationCount();
  const auto second = recycler.Make(Body{2});
  EXPECT_EQ(second.get(), gone);
  EXPECT_EQ(second->serial, 2u);
  EXPECT_EQ(AllocationCount() - before, 0u);
#endif
}

TEST_F(EngineTest, AParameterTakesOverAnAnimatorAndLingers) {
  auto& animator = Object::Create("Puppet").Add<Animator>();
  animator.AddState("Idle", [](float) {});
  animator.AddState(
      "Duck", [](float) {}, "isHit", 0.5f);
  animator.SetBool("isHit", true);
  // Raised and lowered with no frame in between, the parameter must still take effect. Its state
  // lingers for 0.5 s: 0.4 s is too early to leave it, 0.6 s is past it.
  animator.SetBool("isHit", false);
  driver().Wait(0.4);
  EXPECT_EQ(animator.CurrentState(), "Duck");
  driver().Wait(0.2);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_THROW(animator.Play("Dance"), std::invalid_argument);
}

TEST(SplineTest, TravelsAtAnEvenPaceOverUnevenStretches) {
  // The stretches are 3 and 7 long, so giving each the same share of time would double the pace in
  // the second. A distance of 40 lies beyond the end and stays at 10.
  const Spline path({{0, 0, 0}, {3, 0, 0}, {10, 0, 0}});
  EXPECT_NEAR(path.Length(), 10, 0.01);
  for (const float distance : {0.0f, 2.0f, 6.5f, 10.0f, 40.0f})
    EXPECT_NEAR(path.Evaluate(path.Travel(distance)).position.x, std::min(distance, 10.0f), 0.02);
}

}  // namespace

}  // namespace Boltrix3D
