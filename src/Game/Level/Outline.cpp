/*
 * Turns polygons and open paths into outlines, whose points each carry a normal, and rounds the
 * corners on the way. RoundCorners hands each corner with its neighbours to AddCorner, which finds
 * the arc that touches both edges and lets AddArc lay its points, as many as Detail allows.
 * Normals point to the right of the direction of travel, so a closed polygon must run
 * anticlockwise for them to face outwards.
 */
#include "Game/Level/Outline.h"

#include <algorithm>

namespace Boltrix3D {
namespace {

constexpr float kSlightBend = 31;  // degrees
constexpr float kLeastHullRounding = 0.13f;

// Positive when the polygon runs anticlockwise, negative when clockwise.
float DoubleArea(const std::vector<Vec2>& polygon) {
  float area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return area;
}

Vec2 Outward(Vec2 edge) { return NormalizedOrZero(Vec3(edge.y, -edge.x, 0)); }

void AddCorner(Outline& outline, Vec2 before, Vec2 corner, Vec2 after, float radius, Detail detail) {
  const Vec2 in = Outward(corner - before), out = Outward(after - corner);
  const float bend = glm::degrees(glm::atan(Cross(in, out), glm::dot(in, out)));
  // How far a corner is cut back along each edge per unit of radius: 1 at a right angle. The cap
  // at 178 degrees keeps the tangent finite.
  const float reach = glm::tan(glm::radians(glm::min(glm::abs(bend), 178.0f)) / 2);
  // A pointed corner is cut back much farther than its radius, and a hull has to follow it there.
  if (glm::abs(bend) < kSlightBend || (detail.coarse && detail.Rounding(radius * glm::max(reach, 1.0f)) == 0)) {
    outline.push_back({corner, NormalizedOrZero(Vec3(in + out, 0))});
    return;
  }
  // Each arc gets just under half of the shorter edge, so arcs at neighbouring corners cannot
  // overlap.
  radius = glm::min(radius, 0.499f * glm::min(glm::distance(before, corner), glm::distance(corner, after)) / reach);
  // At an inward corner the radius turns negative, which puts the centre on the outer side while
  // the normals still face outwards. For an outward one, from (0, 0) by (1, 0) to (1, 1) with
  // radius 0.2, the arc starts at (0.8, 0) about (0.8, 0.2) and turns from -90 to 0 degrees.
  const float signedRadius = bend > 0 ? radius : -radius, from = glm::degrees(glm::atan(in.y, in.x));
  const Vec2 start = corner - Vec2(-in.y, in.x) * radius * reach;
  AddArc(outline, start - in * signedRadius, signedRadius, from, from + bend, detail.Segments(radius, glm::abs(bend)));
}

}  // namespace

int Detail::Segments(float radius, float degrees) const {
  // A chord strays from its arc by the same amount on every circle when their number grows with the radius's root.
  const float around = glm::min(glm::sqrt(radius * scale) * (coarse ? 12 : 28), coarse ? 16.0f : 40.0f);
  // A full circle gets a multiple of four, at least eight, so that it has points on both axes when
  // it starts on one.
  if (degrees >= 360) return 4 * glm::max(2, static_cast<int>(around / 4 + 0.7f));
  return glm::max(1, static_cast<int>(around * degrees / 360 + 0.6f));
}

float Detail::Rounding(float radius) const { return coarse && radius * scale < kLeastHullRounding ? 0 : radius; }

std::vector<Vec2> Rectangle(Vec2 size) {
  const Vec2 half = size / 2.0f;
  return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

std::vector<Vec2> Anticlockwise(std::vector<Vec2> polygon) {
  if (DoubleArea(polygon) < 0) std::ranges::reverse(polygon);
  return polygon;
}

bool IsConvex(const std::vector<Vec2>& polygon) {
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 edge = polygon[(i + 1) % polygon.size()] - polygon[i];
    const float length = glm::length(edge);
    // A point may stray outside an edge's line by a hundredth of the edge's length. Clockwise
    // polygons fail.
    const auto isOutside = [&](Vec2 point) { return Cross(edge, point - polygon[i]) < -0.01f * length * length; };
    if (length < 1e-4f || std::ranges::any_of(polygon, isOutside)) return false;
  }
  return DoubleArea(polygon) > 1e-6f;
}

void AddArc(Outline& outline, Vec2 centre, float radius, float fromDegrees, float toDegrees, int segments) {
  // Both ends are included, so there is one point more than `segments`, which must not be zero.
  for (int i = 0; i <= segments; ++i) {
    const Vec2 normal = Heading(glm::mix(fromDegrees, toDegrees, static_cast<float>(i) / segments));
    outline.push_back({centre + normal * radius, normal});
  }
}

Outline RoundCorners(const std::vector<Vec2>& corners, bool closed, float radius, Detail detail) {
  Outline outline;
  const std::size_t count = corners.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 before = corners[(i + count - 1) % count], after = corners[(i + 1) % count];
    if (closed || (i > 0 && i + 1 < count)) {
      AddCorner(outline, before, corners[i], after, radius, detail);
    } else {
      // An open path's ends have a single edge each, and take its normal unrounded.
      outline.push_back({corners[i], Outward(i == 0 ? after - corners[i] : corners[i] - before)});
    }
  }
  return outline;
}

}  // namespace Boltrix3D
