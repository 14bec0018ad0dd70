/*
 * Builds a level's planks from their entries and fixes them with screws. `AddPlanks` works in two
 * passes: `PlankBuilder` first makes each copy of each entry and gathers the screw points in one
 * list, and then the screws are spawned and `Fasten` tries every screw on every plank. The passes
 * cannot be merged, because a screw may also hold a plank that comes from a later entry.
 */
#include "Scenes/Story/Planks.h"

#include <algorithm>

#include "Engine/Render/SortingGroup.h"
#include "Game/StoryLevel/StoryTags.h"
#include "Scenes/Story/Cutouts.h"
#include "StoryLevels/Props/SoundCue.h"

namespace Boltrix3D::Story {

namespace {

// The screws stand out from the flat scenery.
constexpr float kScrewDepth = -0.5f;

// Builds one copy of an entry. `place` maps the entry's points to the level's.
struct PlankBuilder {
  StoryLevelHandler& level;
  std::vector<Vec2>& screwPoints;
  const JsonField& entry;
  std::function<Vec2(Vec2)> place;

  void Build() {
    if (const auto line = entry.Find("bars")) {
      const std::vector<Vec2> joints = line->Points(2);
      // Each pair of neighbouring joints becomes a plank of its own, so three joints give two
      // planks, which share the screw at the middle joint.
      for (std::size_t i = 1; i < joints.size(); ++i) AddBar(place(joints[i - 1]), place(joints[i]));
    } else {
      AddPlate();
    }
    for (const JsonField& point : entry.ItemsOf("screws", 16)) AddScrewPoint(place(point.Pair()));
  }

  void AddBar(Vec2 from, Vec2 to) {
    const float thickness = entry.NumberOr("thickness", 100, 80);
    // The bar reaches half a thickness past the screw at either end: from (0, 0) to (300, 0) with
    // a thickness of 100 it measures 400 by 100.
    const Vec2 span = to - from, size(glm::length(span) + thickness, thickness);
    // The ends are cut off, as the drawing's are round.
    Shape2D outline;
    // These are the four corners of the right end. For a bar of 400 by 100 they are (175, -50),
    // (200, -20), (200, 20) and (175, 50).
    for (const Vec2 corner : {Vec2(-0.25f, -1), Vec2(0, -0.4f), Vec2(0, 0.4f), Vec2(-0.25f, 1)})
      outline.corners.push_back(InWorld(Vec2(size.x / 2 + corner.x * thickness, corner.y * thickness / 2)));
    // Negating them in the same order gives the left end, from (-175, 50) down to (-175, -50), and
    // carries on round the outline without crossing it.
    for (int i = 0; i < 4; ++i) outline.corners.push_back(-outline.corners[i]);
    // Whichever way the bar is given, its lit edge is the upper one.
    const float slope = span.x == 0 ? 90 : glm::degrees(glm::atan(span.y / span.x));
    Add("plank", {.at = (from + to) / 2.0f, .size = size, .turn = slope}, outline);
    AddScrewPoint(from);
    AddScrewPoint(to);
  }

  void AddPlate() {
    const std::string shape = entry["plate"].Text();
    const Vec2 size = entry["size"].Pair(100);
    Shape2D outline = BoxOf(size);
    // The box serves for every other shape. A disc takes its diameter from the width alone, and a
    // triangle keeps the box's two lower corners and gets its tip at the middle of the top.
    if (shape == "disc") outline = Shape2D::Circle(InWorld(size.x / 2));
    if (shape == "triangle") outline.corners = {outline.corners[0], outline.corners[1], InWorld(Vec2(0, size.y / 2))};
    Add(shape, {.at = place(entry["at"].Pair()), .size = size, .turn = entry.NumberOr("turn", 0)}, outline);
  }

  void Add(const std::string& shape, const Cut& cut, const Shape2D& outline) {
    Object& plank = Cutout(level.object(), "story/" + shape + "-" + entry["material"].Text(), cut).object();
    plank.name = "Plank " + std::to_string(level.AllPlankControllers.size() + 1);
    plank.tag = StoryTag::kPlank;
    // Planks lie in layers, so they pass each other; only loads and liquid bear on them.
    AddCollider(plank, outline, StoryLayer::kPlank,
                MaskOf(StoryLayer::kLoad, StoryLayer::kLiquid, StoryLayer::kScenery))
        .density = 2;
    auto& body = plank.Add<RigidBody2D>(RigidBody2D::Type::Kinematic);
    body.angularDamping = 1.1f;
    auto& controller = plank.Add<PlankController>();
    // A swinging plank goes behind the fixed ones, whose screws it would otherwise slip under.
    auto& layering = plank.Add<SortingGroup>(Order::kPlank);
    controller.loosened.Subscribe(layering, [&layering] { layering.sortingOrder = Order::kLoosePlank; });
    // Both lists grow together, so a plank's body and its controller have the same index.
    level.PlankRigidbody.emplace_back(body);
    level.AllPlankControllers.emplace_back(controller);
  }

  // Planks that meet share the screw there.
  void AddScrewPoint(Vec2 point) {
    // Points less than 3 canvas units apart count as one, and the first is kept. This also covers
    // copies: a point on the mirror axis comes up twice but gets one screw.
    if (std::ranges::any_of(screwPoints, [&](Vec2 other) { return glm::distance(point, other) < 3; })) return;
    screwPoints.push_back(point);
    Kit::AddChildAt(level.object(), "ScrewPoint", {InWorld(point), kScrewDepth}).Add<ScrewPoint>();
  }
};

void Fasten(PlankController& plank, const std::vector<Ref<Screw>>& screws) {
  Object& object = plank.object();
  for (const Ref<Screw>& screw : screws) {
    // The test is made in the plank's own space, where the outline is defined, so it holds for
    // turned planks too. The screw's depth is dropped.
    const Vec2 point = object.ToLocal(screw->object().Position());
    if (!object.Require<Collider2D>().shape.Contains(point)) continue;
    plank.ScrewList.push_back(screw);
    // `Cutout` takes canvas units, and the local point is in world units.
    Cutout(object, "story/screw-hole", {.at = point * Screen::kUnitsPerWorldUnit});
  }
}

}  // namespace

void AddPlanks(StoryLevelHandler& level, const JsonField& data) {
  const auto originField = data.Find("origin");
  const Vec2 origin = originField ? originField->Pair() : Vec2(0);
  std::vector<Vec2> screwPoints;
  for (const JsonField& entry : data["planks"].Items(1, 64)) {
    entry.AllowOnly({"material", "bars", "thickness", "plate", "at", "size", "turn", "screws", "mirror", "around"});
    const auto around = entry.Find("around"), mirror = entry.Find("mirror");
    const int turns = around ? around->Whole(1, 16) : 1, sides = mirror && mirror->Flag() ? 2 : 1;
    for (int copy = 0; copy < turns * sides; ++copy) {
      // With three turns and a mirror there are six copies, two to a step: copy 5 is step 2,
      // turned by 240 degrees, and mirrored.
      const int step = copy / sides;
      const Quat turn = TurnAbout(kForward, 360.0f * static_cast<float>(step) / static_cast<float>(turns));
      const Vec2 flip(copy % sides == 0 ? 1 : -1, 1);
      // A point is mirrored first, then turned, and only then moved by the origin, so both act
      // about the origin of the entry's own points. The captured locals last long enough, as
      // `Build` runs within the same statement.
      PlankBuilder{level, screwPoints, entry, [&](Vec2 point) { return origin + Vec2(turn * Vec3(point * flip, 0)); }}
          .Build();
    }
  }

  // The screws are made from the points gathered above, and the list is read only after both of
  // these calls. Naming and fastening depend on that order.
  level.SpawnScrewOnPoints();
  StoryLevelHandler::SetAllScrew(*level.middleModelHandler);
  const std::vector<Ref<Screw>>& screws = level.middleModelHandler->AllScrews;
  for (std::size_t i = 0; i < screws.size(); ++i) screws[i]->object().name = "Screw " + std::to_string(i + 1);
  auto& knock = level.object().Add<SoundCue>(AudioClip::Effect("PlankLoose"));
  for (const Ref<PlankController>& plank : level.AllPlankControllers) {
    Fasten(*plank, screws);
    plank->loosened.Subscribe(knock, &SoundCue::Play);
  }
}

}  // namespace Boltrix3D::Story
