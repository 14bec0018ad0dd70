// The set-ups over a pool: the one in which it rises, and the one in which the character sinks towards it.

#include <map>

#include "Core/UI/Sway.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Physics/Trigger.h"
#include "Scenes/Story/SetUps/SetUps.h"
#include "StoryLevels/Hazards/LavaAnimation.h"
#include "StoryLevels/Hazards/PlayerSlowDrop.h"

namespace Boltrix3D::Story {

namespace {

constexpr float kPoolWidth = 2880, kPoolDepth = 900;

// Gives the colour of the splash when the character goes under in AddFlood. An unknown liquid is
// reported against its field.
Color SplashOf(const JsonField& data) {
  static const std::map<std::string, std::uint32_t> kColors = {
      {"lava", 0xffb020}, {"water", 0x7ad4ff}, {"swamp", 0x9ad84a}, {"sand", 0xf0cf8a}};
  const auto color = kColors.find(data["liquid"].Text());
  if (color == kColors.end()) data["liquid"].Fail("is no kind of pool");
  return Color::Hex(color->second);
}

// Its origin is on the surface.
Object& AddPool(Object& level, const JsonField& data, float surface) {
  // The liquid's name is the stem of its picture names, so a new liquid needs a "-body", a "-wave"
  // and a "-bubble" picture, and an entry in `kColors` if it is to flood.
  const std::string art = "hazards/" + data["liquid"].Text();
  Object& pool = Spot(level, "Pool", {0, surface});
  if (art == "hazards/lava")
    Cutout(pool, "hazards/lava-glow", {.at = {0, 210}, .order = Order::kRigging, .size = Vec2(kPoolWidth, 500)});
  // The body reaches from 190 to 1090 below the surface; the waves fill the band above it.
  Cutout(pool, art + "-body",
         {.at = {0, -190 - kPoolDepth / 2}, .order = Order::kPool, .size = Vec2(kPoolWidth, kPoolDepth)})
      .bottomColor = Color::Hex(0x402040);
  Object& waves = pool.AddChild("Waves");
  // The centres are 720 apart, so four waves span the pool's 2880. Each is 721 wide, and the extra
  // unit hides the seams.
  for (const float x : {-1080.0f, -360.0f, 360.0f, 1080.0f})
    Cutout(waves, art + "-wave", {.at = {x, 0}, .order = Order::kPool, .pivot = Vec2(360, 60), .size = Vec2(721, 260)});
  waves.Add<Sway>(Sway::Motion{.travel = {0.7f, 0}, .seconds = 6});
  pool.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Named(art + "-bubble"),
                                            .rate = 6,
                                            .loop = true,
                                            .area = {3.7f, 0.1f},
                                            .lifetime = {0.8f, 1.5f},
                                            .direction = {80, 100},
                                            .speed = {0.3f, 0.7f},
                                            .size = {0.1f, 0.24f},
                                            .sortingOrder = Order::kPool});
  return pool;
}

MovingArrow& AddArrow(Object& level, Vec2 highestTip, float seconds) {
  constexpr float kThrust = 90;
  // For a highest tip at 0 the launcher stands at -120 and the arrow's tip rests 30 above that, at
  // -90. The thrust of 90 then brings it to exactly 0.
  Object& launcher = Spot(level, "ArrowLauncher", highestTip - Vec2(0, kThrust + 30));
  Object& arrow =
      Cutout(launcher, "hazards/arrow", {.at = {0, 30}, .order = Order::kHazard, .pivot = Vec2(40, 4)}).object();
  Cutout(launcher, "hazards/arrow-launcher", {.order = Order::kHazard, .pivot = Vec2(80, 16)});
  MakeDangerous(arrow, BoxOf({20, 100}, {0, -50}));
  auto& moving = launcher.Add<MovingArrow>();
  moving.drill = arrow;
  moving.moveDistance = InWorld(kThrust);
  // AddSinking adds its step before each call, so the first arrow gets 0.46 seconds and the second
  // 0.52.
  moving.duration = seconds;
  return moving;
}

}  // namespace

// Here the pool moves and the character waits, so the tags are on the character's side: the rising
// trigger meets first the alert zone, then the body.
void AddFlood(Setting& setting, const JsonField& data) {
  data.AllowOnly({"kind", "liquid", "from", "seconds"});
  const Character& character = setting.character;
  const float surface = data["from"].Number(), way = character.feet.y - surface;
  Object& pool = AddPool(setting.level, data, surface);
  // The centre is half the depth down and the second value holds half extents, so the top of the
  // box is level with the surface. `kForward` gives it thickness in z.
  pool.Add<Trigger>(Box{Kit::Units(0, -kPoolDepth / 2), Kit::Units(kPoolWidth, kPoolDepth) / 2.0f + kForward});
  AddDrain(pool, {0, 20}, kPoolWidth);

  auto& lava = pool.Add<LavaAnimation>();
  lava.riseSpeed = SpeedFor(way, data);
  // Finds only a pulley that is already in the level, so AddPulley has to run before this.
  lava.balanceSystem = setting.level.GetInChildren<BalanceSystem>();
  lava.deathParticle = character.KnockOut(0, Splash(SplashOf(data)));
  lava.particleYOffset = 0;

  const auto addZone = [](Object& zone, const char* tag) {
    zone.tag = tag;
    zone.Add<BoxCollider>(Box{0.5f * kUp});
  };
  addZone(character.body, StoryTag::kDanger);
  // If the surface starts 600 below the feet, the zone hangs 150 below them and is met after 450
  // of the rise.
  addZone(Spot(character.body, "AlertZone", {0, -way * kAlertShare}), StoryTag::kRedGradient);
}

// Here the character is what moves, from its feet's height down to the height that the arrows
// reach at full thrust. The pool below is scenery and gets no trigger.
void AddSinking(Setting& setting, const JsonField& data) {
  data.AllowOnly({"kind", "liquid", "tips", "arrows", "hangsFrom", "seconds"});
  const Character& character = setting.character;
  const float tips = data["tips"].Number(), way = character.feet.y - tips;
  auto& sinking = character.body.Add<PlayerSlowDrop>();
  sinking.speed = SpeedFor(way, data);
  sinking.player = character.look;
  sinking.destroyEffect = character.KnockOut(0.2f, Bonk());
  // Each has a beat of its own, so that they soon fall out of step.
  for (float seconds = 0.4f; const JsonField& x : data["arrows"].Items(1, 8))
    sinking.arrows.emplace_back(AddArrow(setting.level, {x.Number(), tips}, seconds += 0.06f));

  // The launchers stand 120 below the highest tips, so the surface is 95 below them.
  AddPool(setting.level, data, tips - 215);
  AddAlertZone(setting.level, {character.feet.x, tips + way * kAlertShare}, {100, 2});
  // The harness is a child of the look, so the rope's lower end goes down with the character.
  Suspend(setting.level, "story/rope", {character.feet.x, data["hangsFrom"].Number()},
          Spot(character.look, "Harness", {0, 140}));
}

}  // namespace Boltrix3D::Story
