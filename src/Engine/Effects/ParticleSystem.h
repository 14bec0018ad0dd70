#pragma once

#include <span>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Runtime/Clock.h"

namespace Boltrix3D {

// A value drawn anew for each particle.
struct Spread {
  float low = 0, high = low;
};

// Lengths are world units, times the scale of an object that is not on a canvas. Angles are degrees.
struct ParticleSettings {
  Sprite sprite;
  std::vector<Color> colors = {kWhite};  // each particle takes one
  int burst = 0;                         // particles at the start
  float rate = 0;                        // further particles a second, while it plays
  float duration = 1;
  bool loop = false;
  bool playOnEnable = true;
  Clock clock = Clock::Game;

  Vec2 area{0};    // they appear within this distance of the object, each way
  float lift = 0;  // and this much nearer to the camera, to clear the meshes around it
  Spread lifetime{1};
  Spread direction{0, 360};  // anticlockwise from the right
  Spread speed{1};
  Spread size{0.2f};
  Spread spin{0};  // a second; a particle that spins also starts at any angle
  float gravity = 0;
  float drag = 0;         // share of the speed lost a second
  float endSize = 1;      // times the size at birth
  float fadeFrom = 0.6f;  // share of the lifetime after which it fades out
  bool flutter = false;   // tumbles like paper
  int sortingOrder = 10;
};

struct Particle {
  Vec3 position{0};  // in the world
  Vec2 velocity{0};
  float startLifetime = 0, remainingLifetime = 0;
  float size = 0, angle = 0, spin = 0;
  Color color;
};

// Emits and draws flat particles, which stay where they are when the object moves on.
class ParticleSystem : public Renderer {
 public:
  // With room for its first burst, since a system made ahead may first play in a frame of play.
  explicit ParticleSystem(ParticleSettings particleSettings) : settings(std::move(particleSettings)) { MakeRoom(); }

  ParticleSettings settings;

  void Play();
  // The living particles go on to their end.
  void StopEmitting() { playing_ = false; }
  std::span<Particle> Particles() { return particles_; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Paint(Painter& painter) override;
  void MakeRoom();
  void Emit();

  std::vector<Particle> particles_;
  float elapsed_ = 0, owed_ = 0, scale_ = 1;
  bool playing_ = false;
};

}  // namespace Boltrix3D
