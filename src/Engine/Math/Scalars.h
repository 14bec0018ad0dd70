#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Boltrix3D {

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Rounds to the nearest whole number, halves to the even one.
inline int RoundToInt(double value) { return static_cast<int>(std::lrint(value)); }

// A sum that stops at the ends of the range; stored numbers can hold anything.
constexpr int SaturatingAdd(int value, std::int64_t amount) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value + amount, Limits::min(), Limits::max()));
}

}  // namespace Boltrix3D
