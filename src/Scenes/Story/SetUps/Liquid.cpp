// A tap whose drops run over the planks, and the tank that they fill.

#include "Game/Level/Palette.h"
#include "Scenes/Story/SetUps/SetUps.h"
#include "StoryLevels/Liquid/LiquidGenarate.h"

namespace Boltrix3D::Story {

namespace {

void DropTemplate(Object& drop) {
  drop.name = "Drop";
  drop.tag = StoryTag::kStone;  // for the kill zones
  const LayerMask meets = MaskOf(StoryLayer::kLiquid, StoryLayer::kPlank, StoryLayer::kScenery);
  // The blob is far wider than the ball inside it, so that neighbours run together.
  Collider2D& ball = AddCollider(drop, Shape2D::Circle(InWorld(16)), StoryLayer::kLiquid, meets);
  ball.friction = 0;
  ball.density = 0.3f;
  drop.Add<SpriteRenderer>(Sprite::Named("hazards/drop"));
  drop.Add<RigidBody2D>().linearDamping = 1.5f;
  drop.Add<LiquidSettle>();
}

void AddTank(Object& level, Vec2 ground, Vec2 size) {
  constexpr float kWall = 60, kGlass = 16;
  Object& tank = Spot(level, "Tank", ground + Vec2(0, size.y / 2 - kGlass));
  Cutout(tank, "hazards/tank", {.order = Order::kHazard, .size = size});
  const auto addWall = [&](Vec2 extent, Vec2 centre) {
    AddCollider(tank.AddChild("Wall"), BoxOf(extent, centre), StoryLayer::kScenery, MaskOf(StoryLayer::kLiquid));
  };
  const Vec2 reach = size / 2.0f - kGlass - 8.0f + kWall / 2;
  for (const float side : {-1.0f, 1.0f}) addWall({kWall, size.y}, {side * reach.x, 0});
  addWall({size.x, kWall}, {0, -reach.y});
}

}  // namespace

void AddLiquid(Setting& setting, const JsonField& data) {
  data.AllowOnly({"kind", "color", "tap", "tank", "drops", "seconds"});
  constexpr float kTapScale = 0.7f;
  constexpr int kDropsPerGush = 4;
  const Vec2 outlet = data["tap"].Pair();
  const float outwards = glm::sign(outlet.x);
  Object& tap = Spot(setting.level, "Tap", outlet);
  Cutout(tap, "hazards/pipe",
         {.at = {outwards * 315, 116 * kTapScale}, .order = Order::kRigging, .size = Vec2(400, 70)});
  Cutout(tap, "hazards/tap",
         {.order = Order::kHazard, .pivot = Vec2(176, 236), .scale = {-kTapScale * outwards, kTapScale}});
  if (const auto tank = data.Find("tank")) AddTank(setting.level, setting.character.feet, tank->Pair(100));

  auto& pass = tap.Add<LiquidManager>();
  pass._material = std::make_shared<Material>(Material{.color = ReadColor(data, 0, kWhite).WithAlpha(0.68f)});
  pass._liquidCamera = tap.AddChild("LiquidCamera").Add<Camera>();
  pass._liquidCamera->layers = MaskOf(StoryLayer::kLiquid);

  auto& source = tap.Add<LiquidGenarate>();
  source.LiquidManager = pass;
  source._liquidPrefab = DropTemplate;
  source._numLiquid = data["drops"].Whole(1, 400);
  source._batchSize = kDropsPerGush;
  source._spawnDelay = data["seconds"].Number(1) * kDropsPerGush / static_cast<float>(source._numLiquid);
  source.WaterScale = Vec3(0.82f);
  for (const Vec2 outletPoint : {Vec2(-5, 0), Vec2(4, -12), Vec2(-3, -26), Vec2(5, -38), Vec2(0, -50)})
    source.SpawnPoints.emplace_back(Spot(tap, "Outlet", outletPoint));
}

}  // namespace Boltrix3D::Story
