#pragma once

#include <vector>

#include "Engine/Math/Vectors.h"

namespace Boltrix3D::Content {

// The convex body around some points, kept as the planes of its faces.
class ConvexHull {
 public:
  explicit ConvexHull(const std::vector<Vec3>& points);

  bool Contains(Vec3 point) const { return MeetsRay(point, kUp, 0); }
  bool MeetsRay(Vec3 origin, Vec3 direction, float length) const;

 private:
  std::vector<Vec4> planes_;  // positive outside
};

}  // namespace Boltrix3D::Content
