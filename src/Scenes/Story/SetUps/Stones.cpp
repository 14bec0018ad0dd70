// Chutes that pour stones, and bottles that count them.

#include "Core/SoundHandler.h"
#include "Engine/Render/SortingGroup.h"
#include "Scenes/Kit/Widgets.h"
#include "Scenes/Story/SetUps/SetUps.h"
#include "StoryLevels/Liquid/DestoryStone.h"
#include "StoryLevels/Props/Spawner.h"

namespace Boltrix3D::Story {

using namespace Kit;

namespace {

// The picture is looked up once, here, and shared by every stone that the template makes, so a
// wrong name shows while the level is built and not when the first stone drops.
Template StoneTemplate(const std::string& sprite) {
  return [picture = Sprite::Named("hazards/" + sprite)](Object& stone) {
    stone.name = stone.tag = StoryTag::kStone;
    stone.SetLocalScale(0.7f);
    stone.Add<SpriteRenderer>(picture).sortingOrder = Order::kStone;
    // `kLoad` is the stones' own layer, so they knock against and pile on each other. The bottle
    // is on `kScenery`, which lets them land on it.
    const LayerMask meets = MaskOf(StoryLayer::kLoad, StoryLayer::kPlank, StoryLayer::kCharacter, StoryLayer::kScenery);
    AddCollider(stone, Shape2D::Circle(InWorld(35)), StoryLayer::kLoad, meets).bounciness = 0.2f;
    stone.Add<RigidBody2D>().angularDamping = 0.5f;
    stone.Add<PooledObject>();
  };
}

// Answers where the stones appear.
Object& AddChute(Object& level, Vec2 mouth) {
  // The sign of x picks the side, so a mouth must lie off the middle. The pipe covers 80 to 580
  // outwards from it, and the chute's picture is mirrored on the right.
  const float outwards = glm::sign(mouth.x);
  Object& chute = Spot(level, "Chute", mouth);
  Cutout(chute, "hazards/pipe", {.at = {outwards * 330, 0}, .order = Order::kRigging, .size = Vec2(500, 130)});
  Cutout(chute, "hazards/chute", {.order = Order::kHazard, .pivot = Vec2(150, 80), .scale = {-0.8f * outwards, 0.8f}});
  return chute;
}

}  // namespace

void AddStones(Setting& setting, const JsonField& data) {
  data.AllowOnly({"kind", "sprites", "chutes", "speed", "every", "pause"});
  auto& spawner = setting.level.AddChild("Stones").Add<Spawner>();
  for (const JsonField& sprite : data["sprites"].Items(1, 8)) spawner.prefabs.push_back(StoneTemplate(sprite.Text()));
  for (const Vec2 mouth : data["chutes"].Points(1)) spawner.spawnPoints.emplace_back(AddChute(setting.level, mouth));
  spawner.moveSpeed = InWorld(data["speed"].Number(0));
  // If the entry leaves out "every" or "pause", the spawner keeps its own value.
  spawner.spawnDelay = data.NumberOr("every", spawner.spawnDelay, 0);
  spawner.waveDelay = data.NumberOr("pause", spawner.waveDelay, 0);
  setting.character.rescue.escaped.Subscribe(spawner, &Spawner::StopSpawn);
}

void AddBottle(Setting& setting, const JsonField& data) {
  data.AllowOnly({"kind", "x", "holds"});
  constexpr Vec2 kSize{176, 256};
  // The origin is the bottle's centre, so half its height above the floor puts its base on the
  // floor.
  Object& bottle = Spot(setting.level, "Bottle", {data["x"].Number(), kFloor + kSize.y / 2});
  // The box reaches from 120 below the centre to 80 above it. Its upper face is 48 below the
  // picture's top, so stones sink into the neck before they touch it.
  AddCollider(bottle, BoxOf({kSize.x, 200}, {0, -20}), StoryLayer::kScenery, MaskOf(StoryLayer::kLoad));

  // Interface pieces, in the world.
  Object& face = Group(bottle, "Face", At(0, 0, kSize.x, kSize.y));
  // The pieces inside are measured in canvas units; this scale brings them to world size.
  face.SetLocalScale(InWorld(1));
  auto& counter = bottle.Add<DestoryStone>();
  // Added before the bottle's picture, so that the glass is drawn over the fill.
  counter.iceFillImage = Picture(face, "hazards/bottle-fill", {}, Color::Hex(0xf0569a));
  counter.iceFillImage->fillsUpwards = true;
  Picture(face, "hazards/bottle");
  counter.iceHealthText = Text(face, "", At(0, -40, 140, 60), Theme::kCaption.Sized(40));
  counter.iceHealthText->object().Add<SortingGroup>(Order::kOverLiquid);
  counter.maxIceHealth = static_cast<float>(data["holds"].Whole(1, 999));
  counter.currentBottle = bottle;
  // The sparkles are made now, with the bottle, and only played when it is full.
  counter.completed.Subscribe(bottle, [sparks = Ref(SparklesBeside(bottle))] {
    sparks->Play();
    SoundHandler::Instance->PlaySound(SoundType::CollectReward);
  });
  // An empty group of no size at the middle of the top edge, which serves as a position only.
  counter.damageTextSpawnPoint = Group(face, "Neck", FromTop(0, 0, 0, 0));
  counter.damageTextPrefab = [](Object& text) {
    text.Add<UIRect>(At(0, 0, 120, 70));
    text.Add<Label>().fontSize = 64;
  };
}

}  // namespace Boltrix3D::Story
