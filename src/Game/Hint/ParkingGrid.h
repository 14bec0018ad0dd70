#pragma once

#include <algorithm>
#include <cstddef>

#include "Engine/Math/Vectors.h"

namespace Boltrix3D::ParkingGrid {

// Parked screws stand a little smaller than those in play, in two columns down the screen's left edge under the
// magnet. A full row fits: that corner of the stage lies beyond the model's reach on every shape of phone, and the
// board lies above it. Each spot is in world units from the point of the screen's left edge level with the magnet.
inline constexpr float kScale = 0.85f;
inline constexpr int kColumns = 2, kRows = 4;
inline constexpr float kPitch = 0.37f;
inline constexpr Vec2 kFirst{0.22f, -0.67f};  // the top left one, just clear of the magnet and of the screen's edge

// The place of the screw at `index` of `count`, filled a row at a time from the top. Should more come than the grid
// holds, its rows close up rather than reach the model.
inline Vec3 Spot(std::size_t index, std::size_t count) {
  const auto rows = std::max<std::size_t>(kRows, (count + kColumns - 1) / kColumns);
  const float rowPitch = kPitch * (kRows - 1) / static_cast<float>(rows - 1);
  const auto column = static_cast<float>(index % kColumns), row = static_cast<float>(index / kColumns);
  return {kFirst.x + column * kPitch, kFirst.y - row * rowPitch, 0};
}

}  // namespace Boltrix3D::ParkingGrid
