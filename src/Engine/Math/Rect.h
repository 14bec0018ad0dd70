#pragma once

#include "Engine/Math/Vectors.h"

namespace Boltrix3D {

// An axis-aligned rectangle; `min` is its bottom left corner.
struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  // The point at the given fractions of the width and height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }

  bool operator==(const Rect&) const = default;
};

}  // namespace Boltrix3D
