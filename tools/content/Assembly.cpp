/*
 * Puts a model together in one space and answers where its solid and drawn shapes are. Parts and
 * screws are shifted by their part's centre on construction, so that later questions need no
 * transforms. Segment tests first try a bounding sphere and go on to the hulls or the mesh only if
 * it is near.
 */
#include "content/Assembly.h"

#include <algorithm>

#include "Game/Level/Outline.h"

namespace Boltrix3D::Content {
namespace {

bool PassesNear(const BoundingSphere& sphere, Vec3 from, Vec3 to) {
  constexpr float kSharpCorner = 0.1f;  // how far a hull may stand out of its bevelled mesh
  // Finds the point of the segment closest to the centre. From (0, 0, 0) to (4, 0, 0) with the
  // centre at (5, 1, 0), 20 / 16 is clamped to 1, which gives the end point. The two ends must
  // differ, or this divides by zero.
  const float along = glm::clamp(glm::dot(sphere.centre - from, to - from) / LengthSquared(to - from), 0.0f, 1.0f);
  return glm::distance(glm::mix(from, to, along), sphere.centre) <= sphere.radius + kSharpCorner;
}

PlacedPart Place(const PartBlueprint& blueprint) {
  PlacedPart part{blueprint.name, blueprint.mesh};
  std::vector<Vec3> points;
  for (MeshVertex& vertex : part.mesh.vertices) points.push_back(vertex.position += blueprint.centre);
  part.sphere = SmallestSphereAround(points);
  // The corners are copied, so the shift leaves the blueprint as it was.
  for (std::vector<Vec3> corners : blueprint.hulls) {
    for (Vec3& corner : corners) part.solidExtent.Add(corner += blueprint.centre);
    part.hulls.emplace_back(corners);
  }
  return part;
}

}  // namespace

Vec3 PlacedScrew::At(float height, float radius, float degrees) const {
  return seat + TurnBetween(kForward, axis) * Vec3(Heading(degrees) * radius, height);
}

bool PlacedScrew::Contains(Vec3 point) const {
  const float height = glm::dot(point - seat, axis);
  // The seat is at height 0, with the head above it and the narrower shaft below.
  if (height > kScrewHeadHeight || height < -kScrewShaftLength) return false;
  return glm::distance(point, seat + axis * height) < (height < 0 ? kScrewShaftRadius : kScrewHeadRadius);
}

bool PlacedPart::Contains(Vec3 point) const {
  return std::ranges::any_of(hulls, [&](const ConvexHull& hull) { return hull.Contains(point); });
}

bool PlacedPart::SolidMeets(Vec3 from, Vec3 to) const {
  // The direction is the whole segment, so a limit of 1 ends the ray at `to`.
  const auto meets = [&](const ConvexHull& hull) { return hull.MeetsRay(from, to - from, 1); };
  return PassesNear(sphere, from, to) && std::ranges::any_of(hulls, meets);
}

bool PlacedPart::SurfaceMeets(Vec3 from, Vec3 to) const {
  if (!PassesNear(sphere, from, to)) return false;
  const auto hit = CastRay(mesh, from, glm::normalize(to - from));
  return hit && hit->distance <= glm::distance(from, to);
}

Assembly::Assembly(const ModelBlueprint& model) {
  for (const PartBlueprint& part : model.parts) {
    for (const ScrewBlueprint& screw : part.screws) {
      // `parts.size()` is the index that this part is about to get, so its screws must be added
      // before it is.
      screws.push_back({{screw.name, screw.seat + part.centre, screw.axis}, parts.size()});
    }
    parts.push_back(Place(part));
  }
}

}  // namespace Boltrix3D::Content
