// The pulley: a weight that rests on a plank hoists the character's platform when that plank goes.

#include "Scenes/Story/SetUps/SetUps.h"
#include "StoryLevels/Hazards/BalanceSystem.h"

namespace Boltrix3D::Story {

namespace {

// The radius comes to 51 and the weight's height to 163.2 canvas units. The ropes and the collider
// are placed by these, so a change of scale moves them too.
constexpr float kWheelScale = 0.75f, kWheelRadius = 68 * kWheelScale;
constexpr float kWeightScale = 0.8f, kWeightHeight = 204 * kWeightScale;
constexpr float kPlatformWidth = 320, kSlingHeight = 440;

// The platform's origin is at the feet, and the body becomes its child so that it is carried
// along. On each side a rope runs from the top of the sling, 440 up, out to a shoulder and then
// down to the platform.
Object& AddPlatform(Setting& setting) {
  Object& platform = Spot(setting.level, "Platform", setting.character.feet);
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 shoulder(side * (kPlatformWidth / 2 - 32), kSlingHeight - 100);
    Strand(platform, "story/rope", shoulder, {shoulder.x, -20}, Order::kRigging);
    Strand(platform, "story/rope", {0, kSlingHeight}, shoulder, Order::kRigging);
  }
  Cutout(platform, "story/platform", {.order = Order::kChain, .pivot = Vec2(200, 3), .size = Vec2(kPlatformWidth, 70)});
  setting.character.body.SetParent(&platform);
  return platform;
}

// `top` is the point at wheel height and `drop` the rope's length at the start. The weight's
// origin is at its upper end, where the rope meets it.
void AddWeight(BalanceSystem& rig, Object& top, float drop) {
  Object& weight = Spot(top, "Weight", {0, -drop});
  Cutout(weight, "story/weight", {.order = Order::kStone, .pivot = Vec2(100, 14), .scale = Vec2(kWeightScale)});
  // The box is 110 high and ends at the weight's base, 163.2 below its origin, so the base is what
  // rests on the plank.
  AddCollider(weight, BoxOf({90, 110}, {0, 55 - kWeightHeight}), StoryLayer::kWeight, MaskOf(StoryLayer::kPlank))
      .friction = 0;
  rig.stone = weight;
  rig.stoneRigidbody = weight.Add<RigidBody2D>();
  rig.stoneRigidbody->onVerticalRail = true;
  rig.stoneRigidbody->linearDamping = 8;

  rig.StoneLine = Strand(top, "story/rope", Vec2(0), {0, -drop}, Order::kRigging);
  // From a pivot at y 0 a negative height draws the rope downwards, so a change of length shows at
  // the weight's end.
  rig.StoneLine->pivot.y = 0;
  rig.StoneLine->size->y *= -1;
}

// The weight meets only the plank that it rests on; the others would come to lie on it.
void RestOnShelf(Object& level, const JsonField& point) {
  // The point lies 60 below the weight's base, to fall inside the plank and not on its edge.
  const Vec3 inShelf(InWorld(point.Pair() - Vec2(0, 60)), 0);
  for (const Ref<PlankController>& plank : level.Require<StoryLevelHandler>().AllPlankControllers) {
    auto& collider = plank->object().Require<Collider2D>();
    // The first plank that contains the point is taken. The planks must already be in the level,
    // or the search ends in the failure below.
    if (!collider.shape.Contains(plank->object().ToLocal(inShelf))) continue;
    collider.meets |= MaskOf(StoryLayer::kWeight);
    return;
  }
  point.Fail("there is no plank under the weight");
}

}  // namespace

void AddPulley(Setting& setting, const JsonField& data) {
  data.AllowOnly({"kind", "weight", "wheels", "travel"});
  const Vec2 feet = setting.character.feet, rest = data["weight"].Pair();
  // With the feet at x -300 and the weight at 300 this is 51, so the wheels go to -249 and 249.
  // Their outer rims are then straight above the two loads, and both ropes hang upright.
  const float y = data["wheels"].Number(), inwards = glm::sign(rest.x - feet.x) * kWheelRadius;
  const Vec2 firstWheel(feet.x + inwards, y), secondWheel(rest.x - inwards, y);

  Object& root = setting.level.AddChild("Pulley");
  auto& rig = root.Add<BalanceSystem>();
  rig.maxManLineMove = InWorld(data["travel"].Number(0));
  rig.PletFrom = AddPlatform(setting);
  rig.ManLine = Strand(root, "story/rope", {feet.x, y}, feet + Vec2(0, kSlingHeight), Order::kRigging);
  // With the wheels at 500 and the weight's base at 100 the rope is 400 - 163.2 = 236.8 long.
  AddWeight(rig, Spot(root, "WeightSide", {rest.x, y}), y - rest.y - kWeightHeight);
  RestOnShelf(setting.level, data["weight"]);
  Strand(root, "story/rope", firstWheel + Vec2(0, kWheelRadius), secondWheel + Vec2(0, kWheelRadius), Order::kRigging);
  rig.Round_1 =
      Cutout(root, "story/pulley", {.at = firstWheel, .order = Order::kRigging, .scale = Vec2(kWheelScale)}).object();
  rig.Round_2 =
      Cutout(root, "story/pulley", {.at = secondWheel, .order = Order::kRigging, .scale = Vec2(kWheelScale)}).object();
}

}  // namespace Boltrix3D::Story
