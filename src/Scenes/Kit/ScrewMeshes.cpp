/*
 * Generates the screw's geometry in code, as surfaces of revolution with a flat painted cross on
 * top. Profiles of rings go through Revolve, which appends to a mesh, so a screw is the sum of
 * several calls. Head makes the part that shows when the screw is driven in, and Whole adds the
 * underside, the core and the thread to it. Everything is modelled along z and turned to the
 * wanted axis at the end.
 */
#include "Scenes/Kit/ScrewMeshes.h"

#include "Game/Level/ModelBlueprint.h"

namespace Boltrix3D {

namespace {

// The screw is modelled along z.

constexpr float kTop = kScrewSink + kScrewHeadHeight;

// A ring of a surface of revolution.
struct Ring {
  float radius, height;
  float slope;  // degrees by which the normal rises from straight outwards
  float shade = 1;
};

Color Grey(float shade) { return {shade, shade, shade}; }

// `rings` run upwards and inwards. A ring rises by `lead` in one turn, which makes a thread.
void Revolve(MeshData& mesh, std::span<const Ring> rings, std::uint32_t sides, float lead = 0) {
  // Indices count from here, because the mesh may already hold other parts.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const Ring& ring : rings)
    for (std::uint32_t side = 0; side <= sides; ++side) {
      // Runs from 0 to 1 inclusive, so the last vertex of a ring repeats the angle of the first.
      // With a lead it lies higher, which is why the two cannot be shared.
      const float turn = static_cast<float>(side) / static_cast<float>(sides);
      const Quat around = TurnAbout(kForward, 360 * turn);
      mesh.vertices.push_back({around * Vec3(ring.radius, 0, ring.height + lead * turn),
                               around * TurnAbout(kUp, -ring.slope) * kRight, Grey(ring.shade)});
    }
  for (std::uint32_t ring = 0; ring + 1 < rings.size(); ++ring)
    for (std::uint32_t side = 0; side < sides; ++side) {
      // A ring has sides + 1 vertices, so with 18 sides `high` is 19 after `low`: the same angle
      // on the next ring.
      const std::uint32_t low = first + ring * (sides + 1) + side, high = low + sides + 1;
      // A ring of radius 0 is a single point, and a triangle with two corners on it would have no
      // area. Next to such a ring one triangle per side is enough.
      if (rings[ring].radius > 0) mesh.indices.insert(mesh.indices.end(), {low, low + 1, high});
      if (rings[ring + 1].radius > 0) mesh.indices.insert(mesh.indices.end(), {low + 1, high + 1, high});
    }
}

// One bar of the cross: painted on, darkest in the middle where a real recess is deepest.
void AddSlot(MeshData& mesh, float degrees) {
  // Raised 0.003 above the top of the head, so that the two flat surfaces do not flicker through
  // each other.
  constexpr float kLength = 0.112f, kWidth = 0.025f, kTip = 0.016f, kHeight = kTop + 0.003f;
  constexpr Vec2 kHalfOutline[] = {
      {kLength - kTip, -kWidth}, {kLength, -kWidth / 2}, {kLength, kWidth / 2}, {kLength - kTip, kWidth}};
  const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({{0, 0, kHeight}, kForward, Grey(0.26f)});
  // The four points describe one end of the bar, and half a turn gives the other. The eight
  // together run once round the centre, and the fan below closes with % 8.
  for (const float half : {0.0f, 180.0f})
    for (const Vec2 point : kHalfOutline)
      mesh.vertices.push_back({TurnAbout(kForward, degrees + half) * Vec3(point, kHeight), kForward, Grey(0.46f)});
  for (std::uint32_t i = 0; i < 8; ++i)
    mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + i, centre + 1 + (i + 1) % 8});
}

MeshData Head() {
  constexpr float kRadius = kScrewHeadRadius;
  constexpr Ring kProfile[] = {{kRadius, kScrewSink, -5, 0.3f},
                               {kRadius * 0.95f, kScrewSink + 0.025f, 8, 0.8f},
                               {kRadius * 0.88f, kTop - 0.035f, 26},
                               {kRadius * 0.69f, kTop, 58},
                               {0, kTop, 90}};
  MeshData mesh;
  Revolve(mesh, kProfile, 18);
  AddSlot(mesh, 45);
  AddSlot(mesh, 135);
  return mesh;
}

MeshData Whole() {
  constexpr float kCore = 0.062f, kCrest = 0.1f, kPitch = 0.08f, kTip = kScrewSink - kScrewShaftLength;
  // The rings run outwards here, the reverse of the head's top, which turns the triangles to face
  // down.
  constexpr Ring kUnderside[] = {{0, kScrewSink, -90, 0.6f}, {kScrewHeadRadius, kScrewSink, -90, 0.6f}};
  constexpr Ring kCoreProfile[] = {
      {0, kTip, -70, 0.7f}, {kCore, kTip + 0.04f, -10, 0.7f}, {kCore, kScrewSink, 0, 0.6f}};
  MeshData mesh = Head();
  Revolve(mesh, kUnderside, 18);
  Revolve(mesh, kCoreProfile, 10);
  for (int turn = 0; turn < 3; ++turn) {
    // Starts where the core reaches its full width. With a pitch of 0.08 the turns start 0.04,
    // 0.12 and 0.2 above the tip, and as a turn also climbs by 0.08, its end meets the start of
    // the next.
    const float foot = kTip + 0.04f + kPitch * static_cast<float>(turn);
    const Ring thread[] = {
        {kCore, foot, -55, 0.6f}, {kCrest, foot + kPitch * 0.4f, 0}, {kCore, foot + kPitch * 0.8f, 55, 0.85f}};
    Revolve(mesh, thread, 10, kPitch);
  }
  return mesh;
}

Mesh Along(Vec3 axis, MeshData mesh) {
  const Quat turn = TurnBetween(kForward, axis);
  // A pure rotation keeps normals at unit length, so they need no further scaling.
  for (MeshVertex& vertex : mesh.vertices) vertex = {turn * vertex.position, turn * vertex.normal, vertex.color};
  return Mesh::Shared(mesh);
}

}  // namespace

ScrewMeshes::ScrewMeshes(Vec3 axis) : head(Along(axis, Head())), whole(Along(axis, Whole())) {}

}  // namespace Boltrix3D
