#pragma once

#include <cstdint>

namespace Boltrix3D {

// Every object is on one of 32 layers; cameras and rays choose among them with masks.
using Layer = std::uint8_t;
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << layers) | ...);
}

}  // namespace Boltrix3D
