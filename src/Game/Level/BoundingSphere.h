#pragma once

#include <span>

#include "Engine/Math/Vectors.h"

namespace Boltrix3D {

struct BoundingSphere {
  Vec3 centre{0};
  float radius = 0;
};

// The smallest sphere that holds all the points, of which there must be one at least.
BoundingSphere SmallestSphereAround(std::span<const Vec3> points);

}  // namespace Boltrix3D
