/*
 * Play resets the clock and emits the burst; each update then ages and moves the living particles,
 * drops the dead and emits new ones while the system plays. When playing ends, the particles that
 * remain live out their time. Paint derives size, shape and fading from each particle's age.
 */
#include "Engine/Effects/ParticleSystem.h"

#include "Engine/Render/Painter.h"
#include "Engine/Runtime/Random.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/Canvas.h"

namespace Boltrix3D {

namespace {

float Draw(Spread spread) { return Random::Range(spread.low, spread.high); }

Vec2 Heading(float degrees) { return {glm::cos(glm::radians(degrees)), glm::sin(glm::radians(degrees))}; }

}  // namespace

void ParticleSystem::Play() {
  // The second of two calls in a frame must not double the burst.
  if (playing_ && elapsed_ == 0) return;
  playing_ = true;
  elapsed_ = owed_ = 0;
  scale_ = object().GetInParents<Canvas>() ? 1 : glm::abs(object().Scale().x);
  MakeRoom();
  for (int i = 0; i < settings.burst; ++i) Emit();
}

void ParticleSystem::MakeRoom() {
  // Room for the burst and for all that can be alive at the steady rate, so that emitting need not
  // allocate. A burst of 10 with 20 a second living up to 1.5 seconds reserves 10 + 30 + 1 beyond
  // those present.
  particles_.reserve(particles_.size() + settings.burst +
                     static_cast<std::size_t>(settings.rate * settings.lifetime.high) + 1);
}

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  playing_ = false;
  particles_.clear();
}

void ParticleSystem::OnUpdate() {
  const float step = Time::Delta(settings.clock);
  for (Particle& particle : particles_) {
    particle.remainingLifetime -= step;
    particle.velocity.y -= settings.gravity * scale_ * step;
    // The exponential makes drag independent of the frame rate: two steps of 0.01 slow a particle
    // as much as one of 0.02.
    particle.velocity *= std::exp(-settings.drag * step);
    particle.position += Vec3(particle.velocity * step, 0);
    particle.angle += particle.spin * step;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0; });

  if (!playing_) return;
  // The fraction of a particle is carried over. At 30 a second and steps of 0.02, 0.6 is owed,
  // then 1.2, which emits one and leaves 0.2.
  for (owed_ += settings.rate * step; owed_ >= 1; owed_ -= 1) Emit();
  elapsed_ += step;
  playing_ = settings.loop || elapsed_ < settings.duration;
}

void ParticleSystem::Emit() {
  Particle& particle = particles_.emplace_back();
  particle.position = object().Position() + Vec3(Random::InsideUnitCircle() * settings.area * scale_, -settings.lift);
  particle.velocity = Heading(Draw(settings.direction));
  particle.velocity *= Draw(settings.speed) * scale_;
  particle.startLifetime = particle.remainingLifetime = Draw(settings.lifetime);
  particle.size = Draw(settings.size) * scale_;
  particle.spin = Draw(settings.spin);
  particle.angle = particle.spin != 0 ? Random::Range(0, 360) : 0;
  // There must be at least one colour to pick from.
  particle.color = settings.colors[Random::Below(static_cast<int>(settings.colors.size()))];
}

void ParticleSystem::Paint(Painter& painter) {
  if (particles_.empty()) return;
  const Sprite& sprite = settings.sprite;
  painter.BeginShape({QuadStyle::Fill::Sprite, sprite.texture.get()}, settings.sortingOrder);
  for (const Particle& particle : particles_) {
    const float age = 1 - particle.remainingLifetime / particle.startLifetime;
    const float width = particle.size * glm::mix(1.0f, settings.endSize, age);
    // Flutter scales the height by a cosine between 1 and -1, so a spinning particle narrows and
    // flips over as if it tumbled.
    const float height =
        width * sprite.size.y / sprite.size.x * (settings.flutter ? Heading(particle.angle * 1.7f).x : 1);
    const Vec2 heading = Heading(particle.angle);
    // The second vector is the first direction turned by 90 degrees. Half of both is subtracted
    // below because the position is the centre and the quad starts at a corner.
    const Vec3 across(heading * width, 0), up(-heading.y * height, heading.x * height, 0);

    Color color = particle.color * Tint();
    // With fadeFrom at 0.6, an age of 0.8 leaves 0.2 / 0.4, half the alpha. At 1 the branch is not
    // taken, since dead particles are gone before their age gets past 1, and nothing is divided by
    // zero.
    if (age > settings.fadeFrom) color.a *= (1 - age) / (1 - settings.fadeFrom);
    painter.AddWorldQuad(particle.position - (across + up) / 2.0f, across, up, sprite.uv, {color, color});
  }
}

}  // namespace Boltrix3D
