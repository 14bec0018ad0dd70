/*
 * Drives the scene layer one frame at a time and checks the order in which things happen to
 * objects, components, handles, events and textures. Recorder components append a line for each
 * lifecycle callback to a log that the fixture owns, and driver().Step() or Wait() moves the
 * frames on. Taking the log also empties it, so an expectation sees just what came since the last
 * one.
 */
#include "Engine/Assets/Atlases.h"
#include "Engine/Render/Texture.h"
#include "Engine/Runtime/Errors.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/UIRect.h"
#include "Scenes/Kit/Widgets.h"
#include "Support/EngineTest.h"

namespace Boltrix3D {

namespace {

using testing::ElementsAre;
using Steps = std::vector<std::string>;

// Several recorders write to one vector, held by reference, so their lines show the order between
// components as well as within one. The vector must outlive them.
class Recorder : public Component {
 public:
  explicit Recorder(Steps& steps) : steps_(steps) {}

  std::string name;
  bool throwsOnUpdate = false;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    // The flag is cleared before the throw, so one update fails and the next is normal. The failed
    // update leaves no line.
    if (std::exchange(throwsOnUpdate, false)) throw std::runtime_error("broken");
    Note("update");
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Note(const char* step) { steps_.push_back(name + " " + step); }

  Steps& steps_;
};

class SceneTest : public EngineTest {
 protected:
  // The name is set after Add returns, so a callback that ran inside Add would be noted without
  // it.
  Recorder& AddRecorder(Object& object, std::string name) {
    auto& recorder = object.Add<Recorder>(steps_);
    recorder.name = std::move(name);
    return recorder;
  }
  Steps TakeSteps() { return std::exchange(steps_, {}); }

  Steps steps_;
};

TEST_F(SceneTest, ComponentsAreCreatedOnceTheirTemplateIsWiredAndTheirObjectIsActive) {
  Object& root = Instantiate([&](Object& object) {
    AddRecorder(object, "a");
    Object& child = object.AddChild("child");
    AddRecorder(child, "b");
    // Switched off while the template is still being wired, so "b" has no line at all in the first
    // frame.
    child.SetActive(false);
  });
  driver().Step();
  EXPECT_THAT(TakeSteps(), ElementsAre("a create", "a enable", "a start", "a update"));

  // Activation creates and enables "b" at once, and the root is switched off before the next
  // frame. Neither recorder therefore reaches a start or an update here.
  root.FirstChild()->SetActive(true);
  root.SetActive(false);
  driver().Step();
  EXPECT_THAT(TakeSteps(), ElementsAre("b create", "b enable", "a disable", "b disable"));
}

TEST_F(SceneTest, HandlesOutliveTheirObjectsUntilTheFrameEndsAndNeverPointAtASuccessor) {
  const Ref<Object> parent = Object::Create("parent");
  const Ref<Recorder> recorder = AddRecorder(parent->AddChild("child"), "a");
  parent->Destroy();
  // Destroy only marks the objects; the handle to a component of a child stays good until the
  // frame is over.
  EXPECT_TRUE(recorder);
  driver().Step();

  // New objects may take over the freed places, and the old handles must still read as empty
  // rather than find them.
  for (int i = 0; i < 8; ++i) Object::Create("takes a freed slot");
  EXPECT_FALSE(parent);
  EXPECT_FALSE(recorder);
  EXPECT_THROW(parent->Position(), DestroyedError);
}

TEST_F(SceneTest, ALoadDisablesEverythingBeforeDestroyingAnythingAndSparesWhatIsKept) {
  const Ref<Object> kept = Object::Create("kept");
  kept->KeepAcrossScenes();
  Scenes::Register("first", [&] {
    AddRecorder(Object::Create("a"), "a");
    AddRecorder(Object::Create("b"), "b");
  });
  Scenes::Register("second", [] {});
  Scenes::Load("first");
  driver().Step();
  // Drops the lines from the creation and first frame of both objects, so that what follows is the
  // change of scene alone.
  TakeSteps();

  Scenes::Load("second");
  driver().Step();
  // The load waits for the frame to do its updates. Both objects are then disabled before either
  // is destroyed, so a disable callback can still reach its neighbours.
  EXPECT_THAT(TakeSteps(), ElementsAre("a update", "b update", "a disable", "b disable", "a destroy", "b destroy"));
  EXPECT_TRUE(kept);
}

TEST_F(SceneTest, ASceneThatWasInSightDissolvesIntoTheNext) {
  for (const auto& [name, color] : {std::pair{"red", Color{1, 0, 0}}, {"blue", Color{0, 0, 1}}})
    Scenes::Register(name, [paint = color] { Kit::Wash(Kit::Screenful("Canvas", 0), paint, paint); });
  // Waits, then reads the first byte of the picture, the red channel of one corner pixel: 255 in
  // the red scene and 0 in the blue one.
  const auto redAfter = [this](double seconds) -> int {
    driver().Wait(seconds);
    return driver().application().Screenshot().pixels[0];
  };
  Scenes::Load("red");
  // No scene was in sight before this one, so it stands in full colour at once, with no dissolve.
  EXPECT_EQ(redAfter(0.05), 255);
  Scenes::Load("blue");
  EXPECT_EQ(redAfter(0.02), 255);
  // About 0.17 seconds after the load the two scenes are mixed half and half, give or take 40
  // steps. At 0.37 seconds nothing of the red is left.
  EXPECT_NEAR(redAfter(0.15), 128, 40);
  EXPECT_EQ(redAfter(0.2), 0);
}

TEST_F(SceneTest, AnErrorIsCountedAndTheFrameGoesOn) {
  AddRecorder(Object::Create("a"), "a").throwsOnUpdate = true;
  AddRecorder(Object::Create("b"), "b");
  driver().Step();
  // "b" comes after the component that threw, so its update proves that the rest of the frame was
  // run.
  EXPECT_EQ(steps_.back(), "b update");
  EXPECT_THAT(Errors::Escaped(), ElementsAre("broken"));
  Errors::Forget();
}

TEST_F(SceneTest, ACopyOfAnEventsHandlersIgnoresLaterChangesButNotDestruction) {
  Event<> event;
  Object &leaves = Object::Create("leaves"), &dies = Object::Create("dies"), &late = Object::Create("late");
  const auto subscribe = [&](Object& owner) {
    // The name is copied into the handler, which therefore doesn't touch its owner when it runs.
    event.Subscribe(owner, [this, name = owner.name] { steps_.push_back(name); });
  };
  EXPECT_FALSE(event.CurrentHandlers());
  subscribe(leaves);
  subscribe(dies);
  // A snapshot of two handlers. "leaves" is still called through it after unsubscribing, "dies" is
  // not because its owner is gone, and "late" came after the copy. Raise then reaches "late"
  // alone.
  const auto reward = event.CurrentHandlers();
  event.Unsubscribe(leaves);
  dies.DestroyNow();
  subscribe(late);

  reward();
  event.Raise();
  EXPECT_THAT(TakeSteps(), ElementsAre("leaves", "late"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
  Object& parent = Object::Create("parent");
  parent.SetLocalPosition({1, 2, 3});
  parent.SetLocalRotation(FromEuler({0, 90, 0}));
  parent.SetLocalScale(2);
  Object& child = parent.AddChild("child");
  child.SetLocalPosition(kForward);
  // The quarter turn takes forward to the right and the scale doubles it: (1, 2, 3) plus (2, 0, 0)
  // is (3, 2, 3).
  EXPECT_THAT(child.Position(), IsNear(Vec3(3, 2, 3)));

  child.SetParent(nullptr);
  // Moving the former parent shows that the child no longer hangs on it. Its turn and its scale of
  // 2 have become the child's own.
  parent.SetLocalPosition(Vec3(0));
  EXPECT_THAT(child.Position(), IsNear(Vec3(3, 2, 3)));
  EXPECT_THAT(child.Forward(), IsNear(kRight));
  EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));
}

TEST_F(SceneTest, ArtThatIsReadAheadArrivesUnaskedAndLastsUntilItsSceneComes) {
  Sprite gift;
  Scenes::Register("Shop", [&] { gift = Sprite::Named("rewards/gift-closed"); }, {"rewards"});
  Scenes::LoadInBackground("Shop");
  // Held weakly, so that the test itself doesn't keep the page alive and can see when it goes.
  const std::weak_ptr<const Texture> page = Atlases::Get().ReadAhead({"rewards"}).front();
  Atlases::Get().ReleaseUnused();
  ASSERT_FALSE(page.expired());
  // Reading goes on in real time, not in frames, so the wait is bounded by the clock.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (page.lock()->GlName() == 0 && std::chrono::steady_clock::now() < giveUp) driver().Time(1);
  EXPECT_NE(page.lock()->GlName(), 0);

  Scenes::Load("Shop");
  driver().Until("Shop");
  // The exchange empties the sprite and so lets go of its texture; otherwise the release below
  // could not free the page.
  EXPECT_EQ(std::exchange(gift, {}).texture, page.lock());
  Atlases::Get().ReleaseUnused();
  EXPECT_TRUE(page.expired());
}

}  // namespace

}  // namespace Boltrix3D
