/*
 * Works on indexed triangle meshes, three indices to a triangle: it finds where a ray meets one,
 * and appends geometry to one. The appending functions only add at the end, so indices already in
 * the mesh stay valid.
 */
#include "Game/Level/MeshTools.h"

#include <glm/matrix.hpp>

namespace Boltrix3D {

std::optional<SurfaceHit> CastRay(const MeshData& mesh, Vec3 origin, Vec3 direction) {
  constexpr float kSeam = 1e-4f;  // keeps a ray from slipping between two triangles
  std::optional<SurfaceHit> nearest;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const MeshVertex& a = mesh.vertices[mesh.indices[i]];
    const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
    const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
    const Vec3 ab = b.position - a.position, ac = c.position - a.position, offset = origin - a.position;
    const Vec3 across = glm::cross(direction, ac);
    const float determinant = glm::dot(ab, across);
    // Skips triangles that are edge-on to the ray or have no area, before the divisions below.
    // Comparing with the edge lengths makes the test independent of the triangle's size.
    if (determinant * determinant <= 1e-10f * LengthSquared(ab) * LengthSquared(ac)) continue;
    const float u = glm::dot(offset, across) / determinant;
    if (u < -kSeam || u > 1 + kSeam) continue;
    const Vec3 upright = glm::cross(offset, ab);
    const float v = glm::dot(direction, upright) / determinant, distance = glm::dot(ac, upright) / determinant;
    // u and v are the weights of b and c, and a gets the rest. On equal distances the earlier
    // triangle stays.
    if (v < -kSeam || u + v > 1 + kSeam || distance < 0 || (nearest && nearest->distance <= distance)) continue;
    nearest = {distance, NormalizedOrZero(a.normal * (1 - u - v) + b.normal * u + c.normal * v)};
  }
  return nearest;
}

void AppendMesh(MeshData& mesh, const MeshData& source, const Mat4& matrix) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  // The inverse transpose keeps normals upright to their surface under uneven scaling; the matrix
  // must be invertible.
  const glm::mat3 linear(matrix), normalMatrix = glm::transpose(glm::inverse(linear));
  for (const MeshVertex& vertex : source.vertices) {
    mesh.vertices.push_back(
        {TransformPoint(matrix, vertex.position), NormalizedOrZero(normalMatrix * vertex.normal), vertex.color});
  }
  // Mirroring reverses the winding, so the last two corners swap: 0, 1, 2 becomes 0, 2, 1.
  const std::size_t flip = glm::determinant(linear) < 0 ? 1 : 0;
  for (std::size_t i = 0; i < source.indices.size(); i += 3) {
    for (const std::size_t corner : {i, i + 1 + flip, i + 2 - flip})
      mesh.indices.push_back(first + source.indices[corner]);
  }
}

void AddFan(MeshData& mesh, std::size_t first) {
  // With vertices 4 to 7 and `first` at 4 this adds 4, 5, 6 and 4, 6, 7. Fewer than three vertices
  // add nothing.
  for (std::size_t last = first + 2; last < mesh.vertices.size(); ++last) {
    for (const std::size_t corner : {first, last - 1, last}) mesh.indices.push_back(static_cast<std::uint32_t>(corner));
  }
}

}  // namespace Boltrix3D
