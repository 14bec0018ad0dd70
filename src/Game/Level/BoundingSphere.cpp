#include "Game/Level/BoundingSphere.h"

#include <bit>
#include <glm/matrix.hpp>
#include <vector>

namespace Boltrix3D {
namespace {

constexpr int kMostRounds = 40;

Vec3 Farthest(std::span<const Vec3> points, Vec3 from) {
  Vec3 farthest = from;
  float most = 0;
  for (const Vec3 point : points) {
    const float distance = LengthSquared(point - from);
    if (distance <= most) continue;
    most = distance;
    farthest = point;
  }
  return farthest;
}

BoundingSphere SphereAt(Vec3 centre, std::span<const Vec3> points) {
  return {centre, glm::distance(centre, Farthest(points, centre))};
}

// The nearest point that is equally far from one to four points; the first of them when they lie too flat to have one.
Vec3 Circumcentre(const std::vector<Vec3>& points) {
  glm::dmat3 edges(0);
  for (std::size_t i = 1; i < points.size(); ++i) edges[i - 1] = points[i] - points[0];
  glm::dmat3 products = glm::transpose(edges) * edges;
  const glm::dvec3 halves = glm::dvec3(products[0][0], products[1][1], products[2][2]) / 2.0;
  for (std::size_t i = points.size() - 1; i < 3; ++i) products[i][i] = 1;
  if (glm::determinant(products) <= 1e-10 * products[0][0] * products[1][1] * products[2][2]) return points[0];
  return points[0] + Vec3(edges * (glm::inverse(products) * halves));
}

}  // namespace

// At most four points carry the sphere. Each round takes in the worst outsider and keeps those that carry the new one.
BoundingSphere SmallestSphereAround(std::span<const Vec3> points) {
  std::vector<Vec3> carriers{points.front()};
  BoundingSphere sphere{points.front()};
  for (int round = 0; round < kMostRounds; ++round) {
    const Vec3 outsider = Farthest(points, sphere.centre);
    if (glm::distance(outsider, sphere.centre) <= sphere.radius * 1.0001f) break;
    std::vector<Vec3> candidates = carriers;
    candidates.push_back(outsider);
    sphere = SphereAt(sphere.centre, candidates);
    for (unsigned choice = 1; choice < 1u << (candidates.size() - 1); ++choice) {
      if (std::popcount(choice) > 3) continue;
      std::vector<Vec3> chosen{outsider};
      for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (choice >> i & 1) chosen.push_back(candidates[i]);
      }
      const BoundingSphere tried = SphereAt(Circumcentre(chosen), candidates);
      if (tried.radius >= sphere.radius) continue;
      sphere = tried;
      carriers = chosen;
    }
  }
  return SphereAt(sphere.centre, points);
}

}  // namespace Boltrix3D
