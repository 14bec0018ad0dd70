/*
 * Fills objects with the short effects that story levels play: particles, animated sprites and a
 * sound. The three template functions look their sound up at once and return a closure that does
 * the rest when the effect's object is built. `Explosion` works on an existing parent, and `Blast`
 * uses it for its picture. The two spark functions create their copy under the given object's
 * parent, so the sparks do not depend on that object staying alive.
 */
#include "Scenes/Story/Bursts.h"

#include <fmt/core.h>

#include <algorithm>

#include "Engine/Tween/Ease.h"
#include "Scenes/Kit/Sparkles.h"
#include "Scenes/Story/Character.h"
#include "StoryLevels/Props/SoundCue.h"

namespace Boltrix3D::Story {

namespace {

constexpr float kBurstSeconds = 0.6f;
// Half of the character's height of 300, so 150 canvas units above the feet, where the effect's
// object is put.
constexpr Vec2 kChest{0, Character::kSize.y / 2};

}  // namespace

Template Blast() {
  return [sound = AudioClip::Effect("Explosion")](Object& effect) {
    effect.Add<Jolt>(sound).strength = 0.14f;
    Explosion(effect, kChest, 1.3f);
  };
}

Template Bonk() {
  return [sound = AudioClip::Effect("Bonk")](Object& effect) {
    effect.Add<Jolt>(sound);
    Object& cloud = Spot(effect, "Dust", kChest);
    cloud.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Named("ui/puff"),
                                               .colors = {kWhite, Color::Hex(0xf3e6cf)},
                                               .burst = 16,
                                               .area = {0.2f, 0.4f},
                                               .lifetime = {0.45f, 0.7f},
                                               .speed = {1.5f, 4},
                                               .size = {0.6f, 0.9f},
                                               .spin = {-90, 90},
                                               .drag = 6,
                                               .endSize = 1.3f,
                                               .fadeFrom = 0.45f,
                                               .sortingOrder = Order::kEffect});
    ParticleSettings stars = Kit::Sparkles(10, 1.6f);
    stars.sprite = Sprite::Named("story/dizzy-star");
    stars.size = {0.35f, 0.5f};
    cloud.Add<ParticleSystem>(stars);
  };
}

Template Splash(Color color, float surface) {
  return [sound = AudioClip::Effect("Splash"), color, surface](Object& effect) {
    effect.Add<Jolt>(sound).strength = 0.03f;
    SpriteRenderer& splash =
        Cutout(effect, "hazards/splash", {.at = {0, surface}, .order = Order::kEffect, .pivot = Vec2(120, 158)});
    splash.object().Add<Animator>().AddState("Splash", [&splash, color](float seconds) {
      // `age` goes from 0 to 1 in 0.6 seconds and then stays there. At 0.3 seconds it is 0.5: the
      // scale is 0.8 + 1.4 * 0.875, about 2.03, and the alpha 0.75.
      const float age = std::min(seconds / kBurstSeconds, 1.0f);
      splash.object().SetLocalScale(0.8f + 1.4f * Evaluate(Ease::OutCubic, age));
      splash.color = color.WithAlpha(1 - age * age);
    });
  };
}

void Explosion(Object& parent, Vec2 at, float scale) {
  std::array<Sprite, 4> frames;
  for (std::size_t i = 0; i < frames.size(); ++i) frames[i] = Sprite::Named(fmt::format("hazards/explosion-{}", i));
  SpriteRenderer& blast =
      Cutout(parent, "hazards/explosion-0", {.at = at, .order = Order::kEffect, .scale = Vec2(scale)});
  blast.object().Add<Animator>().AddState("Blast", [&blast, frames](float seconds) {
    // `frame` reaches 3 after 0.6 seconds, so the first three drawings get 0.2 seconds each. The
    // last one stays, as the index is capped at 3, and fades while `frame` goes from 3 to 4,
    // between 0.6 and 0.8 seconds.
    const float frame = seconds / kBurstSeconds * 3;
    blast.sprite = frames[std::min(static_cast<int>(frame), 3)];
    blast.color.a = std::clamp(4 - frame, 0.0f, 1.0f);
  });
}

namespace {

ParticleSystem& AddSparks(Object& copy) { return copy.Add<ParticleSystem>(Kit::Sparkles(22, 1)); }

}  // namespace

void SparkleAt(const Object& object) {
  Instantiate([](Object& copy) { AddSparks(copy); }, object.Parent(), object.Position()).Destroy(1);
}

ParticleSystem& SparklesBeside(const Object& object) {
  // The flag is cleared while the copy is being built, not after `Instantiate` has returned, so
  // that the sparks do not go off on creation.
  const Template waiting = [](Object& copy) { AddSparks(copy).settings.playOnEnable = false; };
  return Instantiate(waiting, object.Parent(), object.Position()).Require<ParticleSystem>();
}

}  // namespace Boltrix3D::Story
