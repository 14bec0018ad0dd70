// The jaws round the character, and a boulder that is lowered onto their button.

#include "Scenes/Story/SetUps/SetUps.h"
#include "StoryLevels/Hazards/obstacleTrapAnimation.h"
#include "StoryLevels/Props/HaltOnLevelEnd.h"

namespace Boltrix3D::Story {

namespace {

// Both lengths go into the boulder's way down, so a change to either also changes its speed and
// the height of the alert zone.
constexpr float kButtonHeight = 70, kBoulderRadius = 77;

// `side` is -1 for the left jaw and 1 for the right, and mirrors offset, picture and turn
// together. The right one stands 40 beyond the hinge, flipped by its negative x scale and turned
// by -71.
Object& AddJaw(Object& level, const std::string& art, Vec2 hinge, float side) {
  Object& jaw = Spot(level, "Jaw", hinge + Vec2(side * 40, 0));
  jaw.Add<RigidBody2D>(RigidBody2D::Type::Kinematic);
  // Upright when the jaw stands at the trap's closed angle.
  Cutout(jaw, art,
         {.order = Order::kHazard, .pivot = Vec2(110, 370), .scale = {-1.15f * side, 1.15f}, .turn = -71 * side});
  return jaw;
}

void AddBoulder(Setting& setting, const JsonField& data, Vec2 start) {
  // The way is measured from the boulder's underside to the button's top, not between centres. A
  // start 500 above the floor leaves 500 - 77 - 70 = 353.
  const float way = start.y - kBoulderRadius - (kFloor + kButtonHeight);
  Object& boulder = Spot(setting.level, "Boulder", start);
  boulder.tag = StoryTag::kStone;
  Cutout(boulder, "hazards/boulder", {.order = Order::kStone});
  // The boulder's mask names the button's layer and the button's mask names the boulder's. Change
  // them as a pair, or the two no longer meet.
  AddCollider(boulder, Shape2D::Circle(InWorld(kBoulderRadius)), StoryLayer::kLoad, MaskOf(StoryLayer::kHazard));
  Suspend(setting.level, "story/rope", start + Vec2(0, 130), boulder);

  auto& lowering = boulder.Add<BlockMover>();
  lowering.moveDirection = BlockMover::MoveDirection::Down;
  lowering.moveSpeed = SpeedFor(way, data);
  auto& halt = boulder.Add<HaltOnLevelEnd>();
  setting.character.rescue.escaped.Subscribe(halt, &HaltOnLevelEnd::Halt);

  // The alert zone looks for a danger, and the boulder has to stay a stone.
  MakeDangerous(boulder.AddChild("Underside"), Shape2D::Circle(InWorld(kBoulderRadius))).isTrigger = true;
  // The underside gets here when kAlertShare of its way is left, since the height is counted up
  // from the button's top.
  AddAlertZone(setting.level, {start.x, kFloor + kButtonHeight + way * kAlertShare}, {100, 2});
}

}  // namespace

void AddTrap(Setting& setting, const JsonField& data) {
  data.AllowOnly({"kind", "jaws", "boulder", "seconds"});
  const Character& character = setting.character;
  // The text completes two picture names: "steel" gives hazards/jaw-steel here and
  // hazards/jaw-steel-base below, so a new kind of jaw needs both.
  const std::string art = "hazards/jaw-" + data["jaws"].Text();
  const Vec2 hinge = character.feet - Vec2(0, 70), boulder = data["boulder"].Pair(), ground(boulder.x, kFloor);

  Strand(setting.level, "hazards/piston", ground + Vec2(0, 22), {hinge.x, kFloor + 22}, Order::kRigging);
  Object& button = Spot(setting.level, "Trap", ground);
  Cutout(button, "hazards/jaw-steel-base", {.order = Order::kHazard, .pivot = Vec2(170, 107), .scale = Vec2(0.7f)});
  // Centred at half its height, the box reaches from the floor at 0 up to 70, which is where the
  // boulder's way ends.
  AddCollider(button, BoxOf({100, kButtonHeight}, {0, kButtonHeight / 2}), StoryLayer::kHazard,
              MaskOf(StoryLayer::kLoad));
  button.Add<RigidBody2D>(RigidBody2D::Type::Kinematic);
  AddWarning(setting, ground - Vec2(0, 60));
  AddBoulder(setting, data, boulder);

  auto& trap = button.Add<obstacleTrapAnimation>();
  Cutout(setting.level, "story/platform",
         {.at = character.feet, .order = Order::kChain, .pivot = Vec2(200, 3), .size = Vec2(150, 50)});
  trap.leftObstacle = AddJaw(setting.level, art, hinge, -1);
  trap.rightObstacle = AddJaw(setting.level, art, hinge, 1);
  Cutout(setting.level, art + "-base", {.at = {hinge.x, kFloor - 3}, .order = Order::kHazard}).pivot.y = 0;
  trap.maxAngle = 69;
  trap.rotateSpeed = 160;
  trap.showDebugLogs = false;
  trap.playerObject = character.body;
  // The effect is one object in the level, already switched off when the knock-out is built into
  // it.
  trap.trapParticleEffect = Spot(setting.level, "KnockOut", character.feet);
  trap.trapParticleEffect->SetActive(false);
  character.KnockOut(0, Bonk())(*trap.trapParticleEffect);
}

}  // namespace Boltrix3D::Story
