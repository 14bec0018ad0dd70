/*
 * Draws all numbers from one state that each draw moves on, so the order of calls decides the
 * results.
 */
#include "Engine/Runtime/Random.h"

namespace Boltrix3D {

// SplitMix64: the standard distributions differ between libraries, and replays must not.
std::uint32_t Random::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

// Scales by the high half of the product: a draw of 0x80000000 with count 6 gives 3.
int Random::Below(int count) { return static_cast<int>(std::uint64_t{Get().Next()} * count >> 32); }

float Random::Range(float low, float high) {
  return low + (high - low) * static_cast<float>(Get().Next() >> 8) * 0x1p-24f;
}

Vec2 Random::InsideUnitCircle() {
  const float angle = glm::radians(Range(0, 360));
  // Without the root, points would crowd the centre.
  return Vec2(glm::cos(angle), glm::sin(angle)) * glm::sqrt(Range(0, 1));
}

}  // namespace Boltrix3D
