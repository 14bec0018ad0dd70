/*
 * Describes flat figures as convex patches, given by their edges instead of their corners.
 * ReadFigure picks the figure and splits what is not convex, such as stars, hearts and strokes,
 * into overlapping or adjoining convex polygons. ReadStencil then turns each edge into a half
 * plane. That step takes the inside to be on the left, so the polygons must run anticlockwise.
 */
#include "Game/Level/Stencil.h"

namespace Boltrix3D {
namespace {

using Polygon = std::vector<Vec2>;

Polygon Positions(const Outline& outline, Vec2 scale = Vec2(1)) {
  Polygon polygon;
  for (const OutlinePoint& point : outline) polygon.push_back(point.position * scale);
  return polygon;
}

Polygon Ellipse(Vec2 radii, Detail detail) {
  Outline circle;
  AddArc(circle, Vec2(0), 1, 0, 360, detail.Segments(glm::max(radii.x, radii.y)) + 4);
  // The arc includes both ends, so a full circle repeats its first point.
  circle.pop_back();
  return Positions(circle, radii);
}

// A stroke with round ends and joints.
std::vector<Polygon> Stroke(const Polygon& path, float width) {
  std::vector<Polygon> strokes;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec2 along = path[i] - path[i - 1];
    const float heading = glm::degrees(glm::atan(along.y, along.x));
    Outline stroke;
    // Two half circles, one about each end, make a closed anticlockwise outline; the straight
    // sides arise between them. Neighbouring pieces share a path point, so their round ends fill
    // the joint.
    AddArc(stroke, path[i], width / 2, heading - 90, heading + 90, 3);
    AddArc(stroke, path[i - 1], width / 2, heading + 90, heading + 270, 3);
    strokes.push_back(Positions(stroke));
  }
  return strokes;
}

std::vector<Polygon> Star(float radius) {
  std::vector<Polygon> rays;
  const float waist = radius / 2;
  for (float tip = 90; tip < 450; tip += 72) {
    // A kite from the centre to one tip, with its side corners on the waist 36 degrees to either
    // side. The tips lie at 90, 162, 234, 306 and 378 degrees.
    rays.push_back({Vec2(0), Heading(tip - 36) * waist, Heading(tip) * radius, Heading(tip + 36) * waist});
  }
  return rays;
}

std::vector<Polygon> Heart(float radius) {
  std::vector<Polygon> halves;
  for (const float side : {-1.0f, 1.0f}) {
    Outline half{{{0, -1}}};
    AddArc(half, {0.47f, 0.35f}, 0.53f, -42, 152, 7);
    // A negative side mirrors the half and so reverses its direction, which Anticlockwise puts
    // right. The arc ends at about x = 0 and y = 0.6, where the two halves meet in the notch.
    halves.push_back(Anticlockwise(Positions(half, {side * radius, radius})));
  }
  return halves;
}

std::vector<Polygon> ReadFigure(const JsonField& entry, Detail detail) {
  const auto rounded = [&](const Polygon& corners) {
    const float radius = entry.NumberOr("round", 0, 0);
    return std::vector<Polygon>{radius > 0 ? Positions(RoundCorners(corners, true, radius, detail)) : corners};
  };
  if (const auto disc = entry.Find("disc")) return {Ellipse(disc->Pair(JsonField::kSmallestSize), detail)};
  if (const auto rect = entry.Find("rect")) return rounded(Rectangle(rect->Pair(JsonField::kSmallestSize)));
  if (const auto star = entry.Find("star")) return Star(star->Size());
  if (const auto heart = entry.Find("heart")) return Heart(heart->Size());
  if (const auto line = entry.Find("line")) return Stroke(line->Points(2), entry["width"].Size());
  if (const auto polygon = entry.Find("polygon")) {
    const Polygon corners = Anticlockwise(polygon->Points(3));
    if (!IsConvex(corners)) polygon->Fail("must be convex");
    return rounded(corners);
  }
  const auto arc = entry.Find("arc");
  if (!arc) entry.Fail("names nothing to paint");
  const auto values = arc->Items(3, 3);
  const float radius = values[0].Size(), from = values[1].Number(), to = values[2].Number();
  Outline path;
  AddArc(path, Vec2(0), radius, from, to, detail.Segments(radius, glm::abs(to - from)) + 2);
  return Stroke(Positions(path), entry["width"].Size());
}

}  // namespace

std::vector<ConvexPatch> ReadStencil(const JsonField& entry, Detail detail) {
  const Vec2 spin = Heading(entry.NumberOr("spin", 0));
  std::vector<ConvexPatch> patches;
  for (const Polygon& polygon : ReadFigure(entry, detail)) {
    ConvexPatch& patch = patches.emplace_back();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 edge = polygon[(i + 1) % polygon.size()] - polygon[i];
      const Vec2 inward = NormalizedOrZero(Vec3(-edge.y, edge.x, 0));
      // The spin turns the normal alone. Turning about the origin leaves an edge's distance from
      // it unchanged, so the offset can come from the unturned corner. A bottom edge at y = -1 has
      // the normal (0, 1) and the offset 1; a spin of 90 makes the normal (-1, 0).
      patch.emplace_back(inward.x * spin + inward.y * Vec2(-spin.y, spin.x), -glm::dot(inward, polygon[i]));
    }
  }
  return patches;
}

}  // namespace Boltrix3D
