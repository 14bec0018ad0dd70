// A tap whose drops run over the planks, and the tank that they fill.

#include "Game/Level/Palette.h"
#include "Scenes/Story/SetUps/SetUps.h"
#include "StoryLevels/Liquid/LiquidGenarate.h"

namespace Boltrix3D::Story {

namespace {

constexpr float kSecondsPerDrop = 1.0f / 30;
// More than are ever in the scene at once: a stream that runs the length of a level's planks holds about 115.
constexpr int kDropsAtOnce = 150;

SpriteRenderer& AddBlob(Object& parent, Vec2 at, Vec2 size) {
  SpriteRenderer& blob = Cutout(parent, "hazards/drop", {.at = at, .size = size});
  blob.object().layer = StoryLayer::kLiquid;
  return blob;
}

void DropTemplate(Object& drop) {
  drop.name = "Drop";
  drop.tag = StoryTag::kStone;  // for the drains
  const LayerMask meets = MaskOf(StoryLayer::kLiquid, StoryLayer::kPlank, StoryLayer::kScenery);
  Collider2D& ball = AddCollider(drop, Shape2D::Circle(InWorld(5)), StoryLayer::kLiquid, meets);
  ball.friction = 0;
  ball.density = 0.3f;
  auto& body = drop.Add<RigidBody2D>();
  body.linearDamping = 1.2f;
  body.velocity = {0, -1.8f};
  drop.Add<LiquidSettle>();
  // The blob is far wider than the ball inside it, and the longer the faster it goes, so that neighbours run together.
  Object& blob = AddBlob(drop, Vec2(0), Vec2(58)).object();
  blob.Add<Animator>().AddState("Flow", [&blob, &body](float) {
    blob.SetRotation(glm::angleAxis(glm::atan(body.velocity.y, body.velocity.x), kForward));
    blob.SetLocalScale({1 + 0.4f * glm::length(body.velocity), 1, 1});
  });
}

// Drops that piled up would heap like sand. They drain into this instead, which the mask joins with them.
void AddRisingLevel(Object& tank, float width, float seconds) {
  constexpr float kRipple = 80;
  auto& depths = tank.AddChild("Depths").Add<SpriteRenderer>();
  depths.object().layer = StoryLayer::kLiquid;
  depths.pivot.y = 0;
  Object& surface = AddDrain(tank, Vec2(0), width);
  Object& ripples = surface.AddChild("Ripples");
  for (float x = kRipple / 3 - width / 2; x < width / 2 - kRipple / 4; x += kRipple / 4)
    AddBlob(ripples, {x, 0}, Vec2(kRipple));
  surface.Add<Animator>().AddState("Rise", [&depths, &surface, &ripples, width, seconds](float now) {
    const float height = InWorld(glm::mix(kRipple / 3, kFullTank, std::min(now / seconds, 1.0f)));
    depths.size = {InWorld(width), height};
    surface.SetLocalPosition(kUp * height);
    for (const auto& ripple : ripples.Children()) {
      const float x = ripple->LocalPosition().x;
      ripple->SetLocalPosition({x, InWorld(7) * glm::sin(3 * now + 6 * x), 0});
    }
  });
}

void AddTank(Setting& setting, Vec2 size, float seconds) {
  constexpr float kGlass = 16;
  Object& tank = Spot(setting.level, "Tank", setting.character.feet);
  Cutout(tank, "hazards/tank", {.at = {0, size.y / 2 - kGlass}, .order = Order::kHazard, .size = size});
  for (const float side : {-1.0f, 1.0f})
    AddCollider(tank.AddChild("Wall"),
                BoxOf({2 * kGlass, size.y - kGlass}, {side * (size.x / 2 - kGlass), (size.y - kGlass) / 2}),
                StoryLayer::kScenery, MaskOf(StoryLayer::kLiquid));
  AddRisingLevel(tank, size.x - 2 * kGlass, seconds);
  AddDrain(tank, Vec2(0), 4000);  // for what is spilt
}

// A loose plank hangs behind the others. If it met the stream it could dam it, with the tank still filling.
void LetLoosePlanksPass(const StoryLevelHandler& level) {
  for (const Ref<PlankController>& plank : level.AllPlankControllers) {
    auto& collider = plank->object().Require<Collider2D>();
    plank->loosened.Subscribe(collider, [&collider] {
      collider.SetEnabled(false);  // its fields are read when it is enabled
      collider.meets &= ~MaskOf(StoryLayer::kLiquid);
      collider.SetEnabled(true);
    });
  }
}

}  // namespace

void AddLiquid(Setting& setting, const JsonField& data) {
  data.AllowOnly({"kind", "color", "tap", "tank", "seconds"});
  constexpr float kTapScale = 0.7f;
  const float seconds = data["seconds"].Number(1);
  const Color color = ReadColor(data, 0, kWhite);
  const Vec2 outlet = data["tap"].Pair();
  const float outwards = glm::sign(outlet.x);
  Object& tap = Spot(setting.level, "Tap", outlet);
  Cutout(tap, "hazards/pipe",
         {.at = {outwards * 365, 116 * kTapScale}, .order = Order::kRigging, .size = Vec2(500, 70)});
  Cutout(tap, "hazards/tap",
         {.order = Order::kHazard, .pivot = Vec2(176, 236), .scale = {-kTapScale * outwards, kTapScale}});
  if (const auto tank = data.Find("tank")) {
    AddTank(setting, tank->Pair(100), seconds);
    setting.tankLiquid = color;
  }

  LetLoosePlanksPass(setting.level.Require<StoryLevelHandler>());

  auto& pass = tap.Add<LiquidManager>();
  pass._material = std::make_shared<Material>(Material{.color = color.WithAlpha(0.6f)});
  pass._liquidCamera = tap.AddChild("LiquidCamera").Add<Camera>();
  pass._liquidCamera->layers = MaskOf(StoryLayer::kLiquid);
  pass.sortingOrder = Order::kLiquid;

  auto& source = tap.Add<LiquidGenarate>();
  source.LiquidManager = pass;
  source._liquidPrefab = DropTemplate;
  source._numLiquid = static_cast<int>((seconds + 3) / kSecondsPerDrop);  // it outlasts the character
  source.poolSize = kDropsAtOnce;
  source._batchSize = 1;
  source._spawnDelay = 0.95f * kSecondsPerDrop;  // a wait ends with a frame
  source.WaterScale = Vec3(1);
  for (const Vec2 outletPoint : {Vec2(-1, -14), Vec2(1, -14)})
    source.SpawnPoints.emplace_back(Spot(tap, "Outlet", outletPoint));
}

}  // namespace Boltrix3D::Story
