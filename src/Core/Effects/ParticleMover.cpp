/*
 * Moves particles a part of their remaining way to the target on each late update, a part that
 * grows with age. Nothing moves until Init has found the particle system; Init also starts the
 * countdown to the object's removal.
 */
#include "Core/Effects/ParticleMover.h"

#include <algorithm>

#include "Engine/Math/Scalars.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tween/Ease.h"

namespace Boltrix3D {

void ParticleMover::Init() {
  system_ = object().Require<ParticleSystem>();
  object().Destroy(destroyTime);
}

void ParticleMover::OnLateUpdate() {
  if (!system_ || !target) return;
  const Vec3 goal = target->Position() + targetOffset;
  const std::span<Particle> particles = system_->Particles();
  for (Particle& particle : particles.first(std::min<std::size_t>(particles.size(), particleAmount))) {
    // 0 at birth and 1 at the end: 0.5 s left of 2 s gives 0.75.
    const float age = 1 - particle.remainingLifetime / particle.startLifetime;
    // The clamp keeps a long frame from overshooting: pull 1, speed 10 and 0.2 s make 2, cut to 1,
    // which lands on the goal.
    particle.position = glm::mix(particle.position, goal, Clamp01(PullAt(age) * Time::Delta() * speed));
  }
}

float ParticleMover::PullAt(float age) const {
  switch (easingType) {
    // A smooth S-curve: age 0.5 gives 0.25 / 0.5 = 0.5.
    case EasingType::one: return age * age / (2 * (age * age - age) + 1);
    case EasingType::two: return Evaluate(Ease::InOutQuad, age);
    case EasingType::three: return Evaluate(Ease::OutCubic, age);
  }
  return 0;
}

}  // namespace Boltrix3D
