#pragma once

#include <array>

#include "Engine/Math/Color.h"
#include "Engine/Math/Scalars.h"

namespace Boltrix3D {

// A colour as a vertex carries it.
using PackedColor = std::array<std::uint8_t, 4>;

inline PackedColor Pack(Color color) {
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace Boltrix3D
