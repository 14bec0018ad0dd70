/*
 * Builds reward effects in two ways. Flights, coin bursts and confetti pops get a new canvas that
 * uses the same camera as the object they are asked for, so they do not depend on that object's
 * panel. The confetti shower and the rays are plain children of their parent and share its fate.
 * Icons and particles are passed on as templates, functions that furnish an object when the effect
 * component needs one.
 */
#include "Scenes/Kit/Celebrations.h"

#include "Core/Effects/ParticleMover.h"
#include "Core/UI/EndlessSpinAndPulse.h"
#include "Scenes/Kit/Sparkles.h"

namespace Boltrix3D::Kit {

namespace {

// The object must already stand under a canvas, as the search goes up through its parents.
Camera* CameraOf(const Object& onCanvas) { return Ref(onCanvas.GetInParents<Canvas>())->GetCamera(); }

Object& CanvasAbove(const Object& onCanvas, std::string name) {
  return Screenful(std::move(name), Theme::kOverlayCamera, CameraOf(onCanvas));
}

// The template keeps the pointer and not a copy of the name, so `sprite` must outlive it, as a
// string literal does.
Template Icon(const char* sprite, float side) {
  return [=](Object& icon) {
    icon.Add<UIRect>(At(0, 0, side, side));
    icon.Add<Image>(Sprite::Named(sprite));
  };
}

// Both flight types have the same field names, so one template can set up either.
template <class Flight>
Flight& AddFlight(Object& coin, Vec2 from) {
  // The area has no size: it only marks the starting point, and the spawn point is its child.
  Object& area = Group(CanvasAbove(coin, "RewardFlight"), "SpawnArea", At(from.x, from.y, 0, 0));
  auto& flight = area.Add<Flight>();
  flight.coinImagePrefab = Icon("ui/coin", 104);
  flight.addHoleHintImagePrefab = Icon("ui/hint-hole", 150);
  flight.magnetHintImagePrefab = Icon("ui/hint-magnet", 150);
  // A box would fly with this icon too, but the gifts that fly hold none.
  flight.shuffleHintImagePrefab = Icon("ui/hint-hammer", 150);
  flight.coinSpawnTransform = Group(area, "SpawnPoint");
  flight.coinTargetTransform = coin;
  flight.spread = 170;
  return flight;
}

// The settings are captured by value, as callers pass temporaries that are gone before the
// template runs.
Template PulledParticles(const ParticleSettings& settings, float pull) {
  return [=](Object& effect) {
    effect.Add<ParticleSystem>(settings);
    auto& mover = effect.Add<ParticleMover>();
    mover.speed = pull;
    // The mover's count must match the burst, so both come from the same settings.
    mover.particleAmount = settings.burst;
    mover.easingType = ParticleMover::EasingType::one;
  };
}

// Neither a burst nor a rate is set here, so each user has to add one to the copy it gets.
ParticleSettings Confetti() {
  return {.sprite = Sprite::Named("ui/confetti"),
          .colors = {Color::Hex(0xff4d5a), Color::Hex(0xffd12e), Color::Hex(0x46d35a), Color::Hex(0x2fd0ee),
                     Color::Hex(0x4d86ff), Color::Hex(0xb058f0), Color::Hex(0xff7fc0), Color::Hex(0xff9a2e)},
          .duration = 3,
          .clock = Clock::Real,
          .lifetime = {2, 3},
          .speed = {2, 9},
          .size = {0.14f, 0.22f},
          .spin = {-420, 420},
          .gravity = 5,
          .drag = 2.4f,
          .fadeFrom = 0.8f,
          .flutter = true};
}

}  // namespace

RewardAnimation& RewardFlightTo(Object& coin, Vec2 from) { return AddFlight<RewardAnimation>(coin, from); }

RewardAnimationAnother& CurvedRewardFlightTo(Object& coin, Vec2 from) {
  return AddFlight<RewardAnimationAnother>(coin, from);
}

ParticleAnimation& CoinBurst(Object& source, Object& coin) {
  Object& canvas = CanvasAbove(coin, "CoinBurst");
  auto& burst = canvas.Add<ParticleAnimation>();
  burst.coinEffectPrefabOne = PulledParticles({.sprite = Sprite::Named("ui/coin"),
                                               .burst = 20,
                                               .lifetime = {1.2f, 1.8f},
                                               .speed = {4, 12},
                                               .size = {0.42f, 0.56f},
                                               .spin = {-160, 160},
                                               .drag = 5,
                                               .endSize = 0.8f,
                                               .fadeFrom = 0.9f},
                                              12);
  // The sparks get a pull of 0 where the coins get 12, so the mover has no speed to draw them in
  // with.
  burst.coinEffectPrefabTwo = PulledParticles(Sparkles(16, 2), 0);
  burst.spawnPoint = source.Require<UIRect>();
  burst.uiTarget = coin.Require<UIRect>();
  burst.effectParent = canvas;
  return burst;
}

// Two systems overlap: one burst of 70 from the middle, and a thinner rain from just above the top
// edge. The rain's rate of 36 over a duration of 2 comes to about 72 pieces, much the same as the
// fountain.
void ConfettiShower(Object& panel) {
  // From the centre, which is the one point that stays put while a panel scales in.
  ParticleSettings fountain = Confetti();
  fountain.burst = 70;
  fountain.direction = {50, 130};
  fountain.speed = {6, 17};
  Group(panel, "ConfettiFountain").Add<ParticleSystem>(fountain);

  ParticleSettings rain = Confetti();
  rain.rate = 36;
  rain.duration = 2;
  rain.area = {3.6f, 0.1f};
  rain.speed = {0, 2};
  Group(panel, "ConfettiRain", FromTop(0, -40, 0, 0)).Add<ParticleSystem>(rain);
}

DailyRewardSuccessPanel& ConfettiPops(Object& panel) {
  auto& pops = panel.Add<DailyRewardSuccessPanel>();
  pops.uiCamera = CameraOf(panel);
  pops.effectParent = CanvasAbove(panel, "Confetti");
  // Each pop gets its own copy of the settings, and the burst is set on the component after it is
  // added.
  pops.particlePrefab = [](Object& pop) { pop.Add<ParticleSystem>(Confetti()).settings.burst = 50; };
  return pops;
}

Object& Rays(Object& parent, const Layout& layout, Color tint) {
  Object& rays = Group(parent, "Rays", layout);
  Picture(rays, "ui/rays", {}, tint).object().Add<EndlessSpinAndPulse>();
  // The anchors keep the glow to the middle 70 percent of the rays: on a layout 1300 wide it spans
  // 910.
  Picture(rays, "ui/glow", {.anchors = {Vec2(0.15f), Vec2(0.85f)}}, tint);
  return rays;
}

}  // namespace Boltrix3D::Kit
