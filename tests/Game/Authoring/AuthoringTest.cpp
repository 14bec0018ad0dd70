/*
 * Checks the components and commands used to author levels, on small objects built by hand instead
 * of a real level. Each test sets the public fields, calls the tool or lets some frames pass, and
 * then reads the result from the objects or from the fixture's log, where the tools report missing
 * references. Some cases run a command twice or with an empty list to pin down what it leaves
 * alone.
 */
#include "Engine/Render/MeshRenderer.h"
#include "Game/Authoring/DemoScrewScript.h"
#include "Game/Authoring/DisableScrews.h"
#include "Game/Authoring/GameHandler.h"
#include "Game/Authoring/ModelCommands.h"
#include "Game/Authoring/ScrewMetadata.h"
#include "Game/Authoring/waterParticle.h"
#include "Scenes/Kit/ScrewMeshes.h"
#include "Support/StageTest.h"

namespace Boltrix3D {

namespace {

using namespace testing;

using AuthoringTest = StageTest;

TEST_F(AuthoringTest, TheCameraBacksOffUntilTheObjectAndItsMarginAreInView) {
  auto& fit = Object::Create("Fit").Add<GameHandler>();
  // Called before the references are set: the tool must report this and return.
  fit.ManageCameraSize();
  EXPECT_THAT(log, Contains("Missing game object or camera reference."));

  fit.middleObjCamera = Object::Create("Camera").Add<Camera>();
  fit.overLayCamera = Object::Create("Overlay").Add<Camera>();
  fit.mainObject = Object::Create("Thing");
  // A camera of 7 is already wide enough and stays. From 3 it must back off: a box 2 wide fills a
  // 9:16 screen at a half height of 16 / 9, and 2 is added. With the object raised to 5, a camera
  // of 5 has to grow to 6.
  struct Case {
    float size, height, expected;
  };
  // The stand-in box is 2 wide, on a screen of 9:16.
  for (const Case& c : {Case{7, 0, 7}, {3, 0, 16.0f / 9 + 2}, {5, 5, 6}}) {
    fit.middleObjCamera->orthographicSize = c.size;
    fit.mainObject->SetPosition({0, c.height, 0});
    fit.ManageCameraSize();
    driver().Wait(3);
    // The start size is set on one camera and the result read from the other, so this also checks
    // that the overlay follows, down as well as up.
    EXPECT_NEAR(fit.overLayCamera->orthographicSize, c.expected, 0.01f);
  }
}

TEST_F(AuthoringTest, ScrewsAreHiddenShownAndRecolouredWithoutTouchingTheSharedMaterial) {
  const auto shared = std::make_shared<Material>();
  Object& screw = Object::Create("Screw").Add<Screw>().object();
  auto& renderer = screw.AddChild("Look").Add<MeshRenderer>(ScrewMeshes(kForward).head, shared);
  // The colour belongs to this renderer's own properties; the material is shared with others and
  // must stay white.
  renderer.properties.color = kWhite;
  auto& tool = Object::Create("Tool").Add<DisableScrews>();
  driver().Step();
  EXPECT_FALSE(screw.IsActive());
  // Has to find screws whose objects are inactive, since the first frame has just switched them
  // off.
  DisableScrews::EnableAllScrews();
  EXPECT_TRUE(screw.IsActive());

  tool.RandomizeScrewColors();
  EXPECT_THAT(tool.screwColors, Contains(renderer.Tint()));
  EXPECT_EQ(shared->color, kWhite);
  // With no colours to choose from, the tool logs a message instead of picking from an empty list.
  tool.screwColors.clear();
  tool.RandomizeScrewColors();
  EXPECT_THAT(log, IsSupersetOf({"Disabled 1 screw objects", "No colors in the screwColors list!"}));
}

TEST_F(AuthoringTest, TheDemoPartHangsOnBothScrews) {
  // Has no body to hang on, so it must report that without keeping the other part from getting its
  // joints.
  Object::Create("Bodiless").Add<DemoScrewScript>();
  Object& part = Object::Create("Part").Add<RigidBody>().object();
  part.SetPosition({1, 0, 0});
  auto& demo = part.Add<DemoScrewScript>();
  demo.leftScrew = Object::Create("Left").Add<RigidBody>().object();
  demo.rightScrew = Object::Create("Right").Add<RigidBody>().object();
  demo.rightScrew->SetPosition({3, 0, 0});
  driver().Step();

  EXPECT_THAT(log, Contains("Rigidbody not found on Bodiless"));
  const auto hinges = part.AllInChildren<HingeJoint>();
  ASSERT_THAT(hinges, SizeIs(2));
  // The anchor is in the part's own space: the right screw at 3 minus the part at 1 gives 2. The
  // joints come in the order left, right.
  EXPECT_THAT(hinges[1]->anchor, IsNear(Vec3(2, 0, 0)));
  EXPECT_EQ(hinges[1]->connectedBody.get(), demo.rightScrew->Get<RigidBody>());
}

TEST_F(AuthoringTest, OnlyATappedScrewLeavingTheWaterSplashes) {
  auto& water = Object::Create("Water").Add<waterParticle>();
  water.splash = Object::Create("Splash");
  water.splash->SetActive(false);
  Object& screw = Object::Create("Screw").Add<BoxCollider>(Box{}).object();
  for (const char* tag : {Screw::kTag, Screw::kClickedTag}) {
    screw.tag = tag;
    for (const float height : {0.0f, 5.0f}) {
      // Stands before the move, so each round judges the one before it. An untapped screw in and
      // out of the water, and a tapped one going in, must all leave the splash off; the last move
      // is judged after the loops.
      EXPECT_FALSE(water.splash->IsActive());
      screw.SetPosition({0, height, 0});
      driver().Wait(0.1);
    }
  }
  EXPECT_TRUE(water.splash->IsActive());
}

TEST_F(AuthoringTest, AMarkerFollowsTheNotesAndIsWhiteForUnknownColours) {
  auto& notes = Object::Create("Screw").Add<ScrewMetadata>();
  for (const auto& [id, color] : {std::pair(9, Color{1, 0.5f, 0}), {10, kWhite}, {-1, kWhite}}) {
    // The direction has a length of 2, yet the tip must lie one unit away, so it is normalised.
    // Colour 9 is known, while 10 and -1 fall outside on either side.
    notes.Initialize({.color = id, .direction = {0, 2, 0}});
    EXPECT_EQ(notes.CurrentMarker()->color, color);
    EXPECT_THAT(notes.CurrentMarker()->tip, IsNear(kUp));
  }
}

TEST_F(AuthoringTest, CommandsMakeResizeAndReplaceAModelsScrews) {
  auto& model = Object::Create("Model").Add<MiddleModelHandler>();
  Object& part = model.object().AddChild("Part");
  // An uneven scale, so that a mistake between local and world space shows: the pin at local (1,
  // 1, 1) stands at (1, 2, 3) in the world.
  part.SetLocalScale({1, 2, 3});
  PartCommands onPart{.part = part.Add<ScrewTarget>(), .screwTemplate = [](Object& copy) { copy.Add<Screw>(); }};
  const Ref<Object> old = part.AddChild("Pin");
  old->SetLocalPosition({1, 1, 1});

  const ModelCommands onModel{model};
  onModel.AssignScrewComponents();
  // The second call must add nothing, or the model would list more than one screw for the single
  // pin.
  onModel.AssignScrewComponents();
  model.AssignScrews();
  EXPECT_THAT(model.AllScrews, SizeIs(1));
  onModel.MakeScrewsBig();
  EXPECT_THAT(old->LocalScale(), IsNear(Vec3(1.5f)));

  onPart.ReplaceScrews();
  // The old pin is gone at once, without a frame in between.
  EXPECT_FALSE(old);
  const Object& copy = *onPart.spawnedScrews.at(0);
  // The copy stands where the pin stood, moved by 0.02 along z. Its scale is 1.5 in the world, not
  // stretched by the part's (1, 2, 3).
  EXPECT_THAT(copy.Position(), IsNear(Vec3(1, 2, 2.98f)));
  EXPECT_THAT(copy.Scale(), IsNear(Vec3(1.5f)));
  for (const auto rescale : {&PartCommands::SetScale, &PartCommands::SetSpawnedScrewScale}) {
    // Raised before each command, so that the second can't pass on the work of the first. Both
    // must resize the copy that is already there.
    onPart.screwScale += 1;
    (onPart.*rescale)();
    EXPECT_THAT(copy.Scale(), IsNear(Vec3(onPart.screwScale)));
  }
}

}  // namespace

}  // namespace Boltrix3D
