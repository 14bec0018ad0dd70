/*
 * Builds the mesh of one shape from its key and sizes. ReadShape looks the key up in kShapeKinds,
 * sets up a ShapeReader with the frame for the axis and calls the reading method. Those methods
 * reduce the shapes to two constructions: a convex outline pushed along z by Extruded, or a
 * profile of radius and height turned about z by Revolve. Some methods also replace or stretch the
 * frame, so it may be used for placing the mesh only after they have run.
 */
#include "Game/Level/Shapes.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Game/Level/MeshTools.h"
#include "Game/Level/Placement.h"
#include "Game/Level/Sweep.h"

namespace Boltrix3D {
namespace {

constexpr float kDefaultBevel = 0.06f;  // world units, so that all models share one softness
constexpr float kTiny = JsonField::kSmallestSize;

// Each shape is built along z; `frame` then lays it along its axis.
struct ShapeReader {
  const JsonField& entry;
  JsonField value;  // what stands under the shape's own key
  Detail detail;
  bool solid;
  Mat4 frame;

  float Bevel(float thinnest) const {
    const float usual = glm::min(kDefaultBevel / detail.scale, thinnest * 0.3f);
    // The cap holds for a written bevel too and keeps those on opposite edges from meeting: at a
    // thickness of 0.1 the usual bevel is at most 0.03 and a written one at most 0.0499.
    return glm::min(entry.NumberOr("bevel", usual, 0), thinnest * 0.499f);
  }

  // Sizes are written along x, y and z, whatever the shape's axis.
  Vec3 Sizes() const { return Vec4(value.Triple(kTiny), 0) * frame; }

  MeshData Extruded(const std::vector<Vec2>& corners, float depth, Vec2 taper = Vec2(1)) const {
    if (!IsConvex(corners)) value.Fail("must be convex");
    Extent extent;
    for (const Vec2 corner : corners) extent.Add(Vec3(corner, 0));
    const Vec3 size = extent.high - extent.low;
    Extrusion extrusion{depth, Bevel(std::min({size.x, size.y, depth})), taper};
    // A written taper replaces the one passed in, including the ratio that Frustum works out for a
    // cone with sides.
    if (const auto field = entry.Find("taper")) extrusion.taper = field->Pair(0.01f);
    if (const auto field = entry.Find("lean")) extrusion.lean = field->Pair();
    const float round = glm::max(entry.NumberOr("round", 0, 0), extrusion.bevel);
    return Extrude(RoundCorners(corners, true, round, detail), extrusion, detail);
  }

  MeshData Frustum(float nearRadius, float farRadius, float length) const {
    const float widest = glm::max(nearRadius, farRadius), half = length / 2;
    if (widest < kTiny) value.Fail("needs a radius");
    // A blunt tip can be rounded like any other edge.
    const Vec2 radii = glm::max(Vec2(nearRadius, farRadius), widest * 0.05f);
    if (const auto field = entry.Find("sides")) {
      const int sides = field->Whole(3, 12);
      std::vector<Vec2> corners(sides);
      // The half step puts a flat side, not a corner, at the bottom: four sides give corners at
      // -45, 45, 135 and 225 degrees. The corners lie on the radius, so the flats are nearer to
      // the axis.
      for (int i = 0; i < sides; ++i) corners[i] = Heading((i + 0.5f) * 360 / sides - 90) * radii.x;
      return Extruded(corners, length, Vec2(radii.y / radii.x));
    }
    const std::vector<Vec2> profile{{0, -half}, {radii.x, -half}, {radii.y, half}, {0, half}};
    return Revolve(RoundCorners(profile, false, Bevel(glm::min(widest, length)), detail), detail);
  }

  // Returns the radius of the ball that `frame` now stretches into the wanted ellipsoid.
  float StretchToRadii() {
    // The sizes must be read before the frame is stretched, since Sizes uses the frame to sort
    // them. They count as radii here: 1, 1 and 2 along the frame's axes give a ball of radius 2,
    // scaled by 0.5, 0.5 and 1.
    const Vec3 radii = Sizes();
    const float radius = std::max({radii.x, radii.y, radii.z});
    frame = glm::scale(frame, radii / radius);
    return radius;
  }

  MeshData Box() { return Extruded(Rectangle(Sizes()), Sizes().z); }

  MeshData Prism() { return Extruded(Anticlockwise(value.Points(3)), entry["depth"].Size()); }

  MeshData Wedge() {
    const Vec3 half = Sizes() / 2.0f;
    // The peak is a share of the half width: 0 puts the ridge over the middle and 1 straight above
    // the right edge.
    return Extruded({{-half.x, -half.y}, {half.x, -half.y}, {entry.NumberOr("peak", 0) * half.x, half.y}}, half.z * 2);
  }

  MeshData Cylinder() {
    const Vec2 size = value.Pair(kTiny);
    return Frustum(size.x, size.x, size.y);
  }

  MeshData Cone() {
    const auto size = value.Items(3, 3);
    return Frustum(size[0].Number(0), size[1].Number(0), size[2].Size());
  }

  MeshData Rod() {
    const auto ends = value.Items(2, 2);
    const Vec3 from = ends[0].Triple(), to = ends[1].Triple();
    const float length = glm::distance(from, to);
    if (length < kTiny) value.Fail("needs two different ends");
    // Replaces the frame, so "axis" has no effect on a rod. The mesh is centred on its origin,
    // hence the move to the midpoint; its near end, with the first radius, lands on the first
    // point.
    frame = glm::translate(Mat4(1), (from + to) / 2.0f) * glm::mat4_cast(TurnBetween(kForward, (to - from) / length));
    const Vec2 radii = entry["radius"].Pair(0);
    return Frustum(radii.x, radii.y, length);
  }

  MeshData Sphere() {
    const float radius = StretchToRadii();
    Outline profile;
    AddArc(profile, Vec2(0), radius, -90, 90, detail.Segments(radius) / 2);
    return Revolve(profile, detail);
  }

  MeshData Dome() {
    const float radius = StretchToRadii(), bevel = Bevel(radius);
    Outline profile = RoundCorners({{0, 0}, {radius, 0}, {radius, radius}}, false, bevel, detail);
    // The last corner only gave the rounding at the rim a direction to turn into.
    profile.pop_back();
    const Outline::size_type rim = profile.size();
    // Starts at the height where the rounded rim ends: a radius of 1 with a bevel of 0.06 gives
    // about 3.4 degrees. The first point of the arc is erased below, because the rim already ends
    // there.
    AddArc(profile, Vec2(0), radius, glm::degrees(glm::asin(bevel / radius)), 90, detail.Segments(radius) / 4 + 1);
    profile.erase(profile.begin() + rim);
    return Revolve(profile, detail);
  }

  MeshData Capsule() {
    const Vec2 size = value.Pair(kTiny);
    // The length includes both caps: radius 0.5 and length 3 put their centres at -1 and 1. A
    // length below twice the radius gives a plain ball.
    const float radius = size.x, half = glm::max(size.y / 2 - radius, 0.0f);
    Outline profile;
    AddArc(profile, {0, -half}, radius, -90, 0, detail.Segments(radius) / 4);
    AddArc(profile, {0, half}, radius, 0, 90, detail.Segments(radius) / 4);
    return Revolve(profile, detail);
  }

  MeshData Lathe() {
    std::vector<Vec2> points = value.Points(2);
    if (std::ranges::any_of(points, [](Vec2 point) { return point.x < 0; })) value.Fail("has a negative radius");
    // An end that stands off the axis is joined to it at the same height, which closes the body
    // with a flat cap.
    if (points.front().x > 0) points.insert(points.begin(), {0, points.front().y});
    if (points.back().x > 0) points.emplace_back(0, points.back().y);
    points = Anticlockwise(points);
    if (solid && !IsConvex(points)) value.Fail("must be convex, unless it is a decoration");
    // A profile has no single thickness to go by, so the largest number is passed to keep the
    // thickness from limiting the bevel.
    return Revolve(RoundCorners(points, false, Bevel(JsonField::kLargestNumber), detail), detail);
  }

  MeshData Torus() {
    if (solid) value.Fail("is not convex, so it can only be a decoration");
    const Vec2 radii = value.Pair(kTiny);
    const auto arc = entry.Find("arc");
    const Vec2 degrees = arc ? arc->Pair() : Vec2(0, 360);
    // The default of 0 to 360 cannot fail this test, so the arc is present whenever it is used
    // here.
    if (degrees.y <= degrees.x) arc->Fail("must run from the smaller angle to the larger");
    Outline profile;
    AddArc(profile, {radii.x, 0}, radii.y, -180, 180, detail.Segments(radii.y, 359) + 2);
    return Revolve(profile, detail, degrees);
  }
};

struct ShapeKind {
  std::string_view key;
  char axis;
  MeshData (ShapeReader::*read)();
};

constexpr ShapeKind kShapeKinds[] = {
    {"box", 'y', &ShapeReader::Box},         {"prism", 'z', &ShapeReader::Prism},
    {"wedge", 'z', &ShapeReader::Wedge},     {"cylinder", 'y', &ShapeReader::Cylinder},
    {"cone", 'y', &ShapeReader::Cone},       {"rod", 'z', &ShapeReader::Rod},
    {"sphere", 'y', &ShapeReader::Sphere},   {"dome", 'y', &ShapeReader::Dome},
    {"capsule", 'y', &ShapeReader::Capsule}, {"lathe", 'y', &ShapeReader::Lathe},
    {"torus", 'y', &ShapeReader::Torus},
};

}  // namespace

std::optional<MeshData> ReadShape(const JsonField& entry, Detail detail, bool solid) {
  std::optional<MeshData> shape;
  for (const ShapeKind& kind : kShapeKinds) {
    const auto value = entry.Find(kind.key);
    if (!value) continue;
    if (shape) entry.Fail("has two shapes; list the second under \"shapes\"");
    ShapeReader reader{entry, *value, detail, solid, ReadAxisFrame(entry, "axis", kind.axis)};
    const MeshData upright = (reader.*kind.read)();
    const auto stretch = entry.Find("stretch");
    // The stretch comes after the frame, so its factors run along the entry's x, y and z and not
    // along the shape's own axis.
    AppendMesh(shape.emplace(), upright,
               glm::scale(Mat4(1), stretch ? stretch->Triple(0.01f) : Vec3(1)) * reader.frame);
  }
  return shape;
}

}  // namespace Boltrix3D
