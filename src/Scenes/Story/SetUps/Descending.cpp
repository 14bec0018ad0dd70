// Crushers, icicles and saws that come down on the character.

#include <map>

#include "Engine/Tween/Tweens.h"
#include "Scenes/Story/SetUps/SetUps.h"
#include "StoryLevels/Hazards/ObstacleMoveDown.h"

namespace Boltrix3D::Story {

namespace {

// `scale` applies to the picture's own size, and the collider is derived from the result.
// `suspension` is the art that it hangs by.
struct Obstacle {
  float scale;
  const char* suspension;
  bool spins = false;
};

const std::map<std::string, Obstacle> kObstacles = {
    {"crusher", {0.82f, "hazards/piston"}}, {"icicle", {0.9f, "story/rope"}}, {"saw", {0.75f, "hazards/piston", true}}};

// Its origin is its lowest point.
ObstacleMoveDown& AddObstacle(Object& level, const JsonField& data, Vec2 tip) {
  const std::string name = data["obstacle"].Text();
  // Checked before `at`, so that an unknown name is reported against its field in the entry.
  if (!kObstacles.contains(name)) data["obstacle"].Fail("is no kind of obstacle");
  const Obstacle& kind = kObstacles.at(name);
  const Vec2 size = Sprite::Named("hazards/" + name).size * kind.scale;

  // It moves along its own x axis, so it is turned to point down and its look is turned back.
  Object& obstacle = Spot(level, "Obstacle", tip);
  Turn(obstacle, -90);
  // After the quarter turn the obstacle's negative x points up. A picture 200 high is therefore
  // centred at x -100, which puts its lower edge on the tip.
  Object& look =
      Cutout(obstacle, "hazards/" + name, {.at = {-size.y / 2, 0}, .order = Order::kHazard, .size = size, .turn = 90})
          .object();
  if (kind.spins) Tweens::Spin(look, -360, 0.7f).Eased(Ease::Linear).Looped();
  // Width and height change places because the box is in the turned object's axes. It takes 70% of
  // the picture's width, so the outer edges do no harm.
  MakeDangerous(obstacle, BoxOf({size.y, size.x * 0.7f}, {-size.y / 2, 0})).isTrigger = true;
  Suspend(level, kind.suspension, {tip.x, data["hangsFrom"].Number()}, look);
  return obstacle.Add<ObstacleMoveDown>();
}

}  // namespace

void AddDescending(Setting& setting, const JsonField& data) {
  data.AllowOnly({"kind", "obstacle", "tips", "hangsFrom", "seconds"});
  const Character& character = setting.character;
  const std::vector<Vec2> tips = data["tips"].Points(1);
  // The first tip sets the speed for all. If it is 600 above the head and "seconds" is 10, each
  // obstacle comes down 60 canvas units a second, and one that starts higher arrives later.
  const float head = character.feet.y + Character::kSize.y, way = tips.front().y - head;
  for (const Vec2 tip : tips) {
    ObstacleMoveDown& obstacle = AddObstacle(setting.level, data, tip);
    obstacle.moveSpeed = SpeedFor(way, data);
    obstacle.stopY = InWorld(kFloor);
    obstacle.hitParticle = character.KnockOut(0.2f, Bonk());
    obstacle.delayBeforeFail = 0.4f;
  }
  // With that way of 600 the zone lies 150 above the head, in the path of the first obstacle only.
  AddAlertZone(setting.level, {tips.front().x, head + way * kAlertShare}, {2, 2});
}

}  // namespace Boltrix3D::Story
