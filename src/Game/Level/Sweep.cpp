/*
 * Builds meshes from flat outlines by laying out rows of vertices and joining neighbouring rows
 * with triangles. Extrude takes one row per point of EdgeProfile, adds a cap at both ends and then
 * sends the whole body through Taper; Revolve makes one row per profile point by placing it on a
 * ring of spokes. Both use StitchRows, which takes all vertices present for rows of equal width,
 * so it has to run before any others are added.
 */
#include "Game/Level/Sweep.h"

#include "Game/Level/MeshTools.h"

namespace Boltrix3D {
namespace {

// Joins each row of `width` vertices to the next, leaving out triangles that have shrunk to a line.
void StitchRows(MeshData& mesh, std::uint32_t width, bool closed) {
  const auto add = [&mesh](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position, pc = mesh.vertices[c].position;
    if (pa != pb && pb != pc && pc != pa) mesh.indices.insert(mesh.indices.end(), {a, b, c});
  };
  for (std::uint32_t row = 0; row + width < mesh.vertices.size(); row += width) {
    for (std::uint32_t column = 0; column < (closed ? width : width - 1); ++column) {
      const std::uint32_t here = row + column, next = row + (column + 1) % width;
      add(here, next, next + width);
      add(here, next + width, here + width);
    }
  }
}

// The edge of an extrusion seen from the side: x is the step out from the outline, y the depth.
Outline EdgeProfile(const Extrusion& extrusion, Detail detail) {
  const float bevel = detail.Rounding(extrusion.bevel), half = extrusion.depth / 2;
  if (bevel == 0) return {{{0, -half}, {1, 0}}, {{0, half}, {1, 0}}};
  Outline profile;
  // With depth 1 and bevel 0.1 the step goes from -0.1 at z -0.5 to 0 at z -0.4, stays there up to
  // z 0.4 and is back at -0.1 at z 0.5, so the flat ends are inset by the bevel.
  AddArc(profile, {-bevel, bevel - half}, bevel, -90, 0, detail.Segments(bevel, 90));
  AddArc(profile, {-bevel, half - bevel}, bevel, 0, 90, detail.Segments(bevel, 90));
  return profile;
}

void Taper(MeshVertex& vertex, const Extrusion& extrusion) {
  const float along = vertex.position.z / extrusion.depth + 0.5f;
  const Vec2 flat(vertex.position), size = glm::mix(Vec2(1), extrusion.taper, along);
  const Vec2 slope = (flat * (extrusion.taper - 1.0f) + extrusion.lean) / extrusion.depth;
  // Normals scale inversely to positions, and z takes up the slope of the side: a body that
  // narrows towards the far end gets normals that tip that way.
  const Vec2 normal = Vec2(vertex.normal) / size;
  vertex.position = Vec3(flat * size + extrusion.lean * along, vertex.position.z);
  vertex.normal = NormalizedOrZero(Vec3(normal, vertex.normal.z - glm::dot(normal, slope)));
}

}  // namespace

MeshData Extrude(const Outline& outline, const Extrusion& extrusion, Detail detail) {
  MeshData mesh;
  for (const auto& [step, facing] : EdgeProfile(extrusion, detail)) {
    for (const auto& [position, normal] : outline) {
      mesh.vertices.push_back({Vec3(position + normal * step.x, step.y), Vec3(normal * facing.x, facing.y)});
    }
  }
  const std::size_t width = outline.size(), sides = mesh.vertices.size();
  StitchRows(mesh, static_cast<std::uint32_t>(width), true);

  // The caps repeat the positions of the first and last row because their normals differ from the
  // sides'. The near one is copied backwards, so that its triangles wind the other way and face
  // out.
  for (std::size_t i = width; i-- > 0;) mesh.vertices.push_back({mesh.vertices[i].position, -kForward});
  AddFan(mesh, sides);
  for (std::size_t i = sides - width; i < sides; ++i) mesh.vertices.push_back({mesh.vertices[i].position, kForward});
  AddFan(mesh, sides + width);

  // Comes last, since the caps copy positions that must not have been tapered yet.
  for (MeshVertex& vertex : mesh.vertices) Taper(vertex, extrusion);
  return mesh;
}

MeshData Revolve(const Outline& profile, Detail detail, Vec2 degrees) {
  float widest = 0;
  for (const OutlinePoint& point : profile) widest = glm::max(widest, point.position.x);
  const float sweep = glm::min(degrees.y - degrees.x, 360.0f);
  const bool closed = sweep == 360;
  const int segments = closed ? detail.Segments(widest) : detail.Segments(widest, sweep) + 2;
  Outline ring;
  AddArc(ring, Vec2(0), 1, degrees.x, degrees.x + sweep, segments);
  // The arc's last point falls on its first, and StitchRows already wraps the last column round to
  // column 0.
  if (closed) ring.pop_back();

  MeshData mesh;
  for (const auto& [position, normal] : profile) {
    // A radius this close to the axis becomes exactly 0, so the row's points coincide and
    // StitchRows' equality test drops the collapsed triangles.
    const float radius = position.x < widest * 1e-4f ? 0 : position.x;
    for (const OutlinePoint& spoke : ring) {
      mesh.vertices.push_back({Vec3(spoke.normal * radius, position.y), Vec3(spoke.normal * normal.x, normal.y)});
    }
  }
  StitchRows(mesh, static_cast<std::uint32_t>(ring.size()), closed);
  return mesh;
}

}  // namespace Boltrix3D
