/*
 * Tries the plane through each three points, facing both ways, and keeps those with no point
 * outside. A kept plane is a normal and an offset, so its dot product with a point gives the
 * point's height above that face, and the ray test clips by these heights.
 */
#include "content/ConvexHull.h"

#include <algorithm>

namespace Boltrix3D::Content {

// Hulls have few corners, so it is enough to try the plane through every three of them.
ConvexHull::ConvexHull(const std::vector<Vec3>& points) {
  constexpr float kTolerance = 1e-4f;
  const auto tryFace = [&](Vec3 normal, Vec3 corner) {
    const auto isOutside = [&](Vec3 point) { return glm::dot(normal, point - corner) > kTolerance; };
    // Comparing normals is enough: planes that face the same way and both have all points behind
    // them coincide.
    const auto isSame = [&](Vec4 plane) { return LengthSquared(Vec3(plane) - normal) < kTolerance * kTolerance; };
    if (std::ranges::none_of(points, isOutside) && std::ranges::none_of(planes_, isSame)) {
      planes_.emplace_back(normal, -glm::dot(normal, corner));
    }
  };
  for (std::size_t a = 0; a < points.size(); ++a) {
    for (std::size_t b = 0; b < a; ++b) {
      for (std::size_t c = 0; c < b; ++c) {
        const Vec3 normal = NormalizedOrZero(glm::cross(points[b] - points[a], points[c] - points[a]));
        if (normal == Vec3(0)) continue;
        tryFace(normal, points[a]);
        tryFace(-normal, points[a]);
      }
    }
  }
}

bool ConvexHull::MeetsRay(Vec3 origin, Vec3 direction, float length) const {
  // The stretch of the ray that is behind all planes so far. From height 2 with a climb of -0.5,
  // it enters after 4.
  float enters = 0, leaves = length;
  for (const Vec4 plane : planes_) {
    const float height = glm::dot(plane, Vec4(origin, 1)), climb = glm::dot(Vec3(plane), direction);
    if (climb < 0) {
      enters = glm::max(enters, -height / climb);
    } else if (height > 0) {
      return false;
    } else if (climb > 0) {
      leaves = glm::min(leaves, -height / climb);
    }
    if (enters > leaves) return false;
  }
  return !planes_.empty();
}

}  // namespace Boltrix3D::Content
