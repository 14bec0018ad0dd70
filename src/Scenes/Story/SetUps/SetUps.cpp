/*
 * Builds the parts that several hazards share: deadly colliders, alert zones, drains and blinking
 * signs. Deadly things and alert zones are on the same layer and meet both characters and hazards,
 * so an alert starts whether the hazard comes to the zone or the character does. Drains meet
 * liquid alone.
 */
#include "Scenes/Story/SetUps/SetUps.h"

#include "Engine/Tween/Tweens.h"
#include "StoryLevels/Countdown/RedGradient.h"
#include "StoryLevels/Props/KillZones.h"

namespace Boltrix3D::Story {

// The collider is solid unless the caller makes it a trigger.
Collider2D& MakeDangerous(Object& object, Shape2D shape) {
  object.tag = StoryTag::kDanger;
  return AddCollider(object, std::move(shape), StoryLayer::kHazard,
                     MaskOf(StoryLayer::kCharacter, StoryLayer::kHazard));
}

void AddAlertZone(Object& level, Vec2 at, Vec2 size) {
  Object& zone = Spot(level, "AlertZone", at);
  AddCollider(zone, BoxOf(size), StoryLayer::kHazard, MaskOf(StoryLayer::kCharacter, StoryLayer::kHazard)).isTrigger =
      true;
  zone.Add<RedGradient>();
}

Object& AddDrain(Object& parent, Vec2 top, float width) {
  Object& drain = Spot(parent, "Drain", top);
  // Centred 50 down, so `top` is its upper face.
  AddCollider(drain, BoxOf({width, 100}, {0, -50}), StoryLayer::kScenery, MaskOf(StoryLayer::kLiquid));
  drain.Add<StoneDestory>();
  return drain;
}

void AddWarning(Setting& setting, Vec2 at) {
  Object& sign =
      Cutout(setting.level, "hazards/warning", {.at = at, .order = Order::kPool, .scale = Vec2(0.6f)}).object();
  Tweens::Scale(sign, 0.75f, 0.4f).Eased(Ease::InOutSine).BackAndForth();
  setting.character.rescue.escaped.Subscribe(sign, [&sign] { sign.SetActive(false); });
}

}  // namespace Boltrix3D::Story
