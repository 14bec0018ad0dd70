// The character on the rails, between a train that creeps up from the left and a drill on the right.

#include "Engine/Effects/ParticleSystem.h"
#include "Scenes/Story/SetUps/SetUps.h"
#include "StoryLevels/Hazards/StoryPlayer.h"

namespace Boltrix3D::Story {

namespace {

constexpr float kTrainWheelRadius = 53;
// Small enough for the engine, the character and the drill to fit across the narrowest screen.
constexpr float kTrainScale = 0.85f, kDrillScale = 0.7f;

// Its origin is on the rail, under its nose. Answers its wheels.
std::vector<Ref<Object>> DressTrain(Object& train) {
  Cutout(train, "hazards/train-wagon", {.at = {-750, 225}, .order = Order::kHazard, .pivot = Vec2(0)});
  Cutout(train, "hazards/train", {.order = Order::kHazard, .pivot = Vec2(456, 335)});
  std::vector<Ref<Object>> wheels;
  for (const float x : {-675.0f, -525.0f, -376.0f, -260.0f, -144.0f})
    wheels.emplace_back(
        Cutout(train, "hazards/train-wheel", {.at = {x, kTrainWheelRadius}, .order = Order::kHazard}).object());
  Spot(train, "Smoke", {-138, 315})
      .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Named("ui/puff"),
                                            .colors = {kWhite.WithAlpha(0.75f)},
                                            .rate = 4,
                                            .loop = true,
                                            .lifetime = {1, 1.4f},
                                            .direction = {110, 135},
                                            .speed = {0.7f, 1},
                                            .size = {0.25f, 0.35f},
                                            .spin = {-40, 40},
                                            .endSize = 2.6f,
                                            .fadeFrom = 0.3f,
                                            .sortingOrder = Order::kBehindPlanks});
  return wheels;
}

spikeObstacale& AddDrill(Object& level, Vec2 tip) {
  Object& drill = Spot(level, "Drill", tip);
  drill.SetLocalScale(kDrillScale);
  Strand(drill, "hazards/piston", {330, 0}, {900, 0}, Order::kHazard);
  Flipbook(drill, "hazards/drill-bit", 3, 18, false,
           {.order = Order::kHazard, .pivot = Vec2(4, 80), .scale = Vec2(0.85f)});
  Cutout(drill, "hazards/drill-motor", {.at = {166, 0}, .order = Order::kHazard, .pivot = Vec2(5, 95)});
  MakeDangerous(drill, BoxOf({160, 60}, {80, 0}));
  auto& jab = drill.Add<spikeObstacale>();
  jab.drill = drill;
  jab.moveDistance = InWorld(50);
  jab.duration = 0.9f;
  return jab;
}

}  // namespace

void AddTrain(Setting& setting, const JsonField& data) {
  data.AllowOnly({"kind", "from", "seconds"});
  const Character& character = setting.character;
  const Vec2 nose(data["from"].Number(), character.feet.y);
  const float way = character.feet.x - Character::kSize.x / 2 - nose.x;
  for (const float x : {-540.0f, -180.0f, 180.0f, 540.0f})
    Cutout(setting.level, "hazards/rail", {.at = {x, nose.y}, .order = Order::kRigging, .pivot = Vec2(180, 2)});
  AddAlertZone(setting.level, nose + Vec2(way * (1 - kAlertShare), 100), {2, 100});

  Object& train = Spot(setting.level, "Train", nose);
  train.SetLocalScale(kTrainScale);
  MakeDangerous(train, BoxOf({400, 240}, {-200, 120}));
  auto& animator = train.Add<Animator>();
  // The wheels race as though they slipped on the rail: at the train's own pace they would seem to stand still.
  animator.AddState("Run", [&train, wheels = DressTrain(train), start = train.LocalPosition(),
                            speed = SpeedFor(way, data), most = InWorld(way + 30)](float seconds) {
    train.SetLocalPosition(start + kRight * std::min(speed * seconds, most));
    for (const Ref<Object>& wheel : wheels) Turn(*wheel, -240 * seconds);
  });
  train.Add<TrainAnimator>().trainAnimator = animator;

  auto& player = character.body.Add<StoryPlayerAnother>();
  player.sprite = character.look;
  player.deathParticle = character.KnockOut(0, Bonk());
  player.particleYOffset = 0;
  player.spikeObstacale = AddDrill(setting.level, character.feet + Vec2(110, 130));
}

}  // namespace Boltrix3D::Story
