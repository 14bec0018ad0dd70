#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Math/Vectors.h"
#include "Engine/Runtime/Subsystem.h"

namespace Boltrix3D {

// The only source of chance, so that a seed replays a run. Main thread only.
class Random : public Subsystem<Random> {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // From 0 to `count` - 1; `count` is at least 1.
  static int Below(int count);
  static float Range(float low, float high);
  static Vec2 InsideUnitCircle();

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int left = static_cast<int>(list.size()); left > 1; --left) std::swap(list[Below(left)], list[left - 1]);
  }

 private:
  std::uint32_t Next();

  std::uint64_t state_;
};

}  // namespace Boltrix3D
