/*
 * Describes a single burst of short-lived sparks that slow down sharply.
 */
#include "Scenes/Kit/Sparkles.h"

namespace Boltrix3D::Kit {

ParticleSettings Sparkles(int count, float reach) {
  // Drag that slows a spark in proportion to its speed stops it after speed / drag, here 0.6 to
  // 1.2 times `reach`.
  constexpr float kDrag = 6;
  return {.sprite = Sprite::Named("ui/spark"),
          .colors = {kWhite, Color::Hex(0xfff3a0), Color::Hex(0xffd84a)},
          .burst = count,
          .lift = 3,
          .lifetime = {0.35f, 0.55f},
          .speed = {reach * kDrag * 0.6f, reach * kDrag * 1.2f},
          .size = {0.22f, 0.38f},
          .spin = {-200, 200},
          .drag = kDrag,
          .endSize = 0.3f};
}

}  // namespace Boltrix3D::Kit
