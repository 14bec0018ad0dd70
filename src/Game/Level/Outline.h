#pragma once

#include <vector>

#include "Engine/Math/Vectors.h"

namespace Boltrix3D {

// How finely curves are cut.
struct Detail {
  float scale = 1;      // world units per unit of the text
  bool coarse = false;  // for a collision hull

  // The number of straight pieces in `degrees` of a circle.
  int Segments(float radius, float degrees = 360) const;

  // The radius with which to round an edge: a hull leaves small roundings out.
  float Rounding(float radius) const;
};

struct OutlinePoint {
  Vec2 position;
  Vec2 normal;
};

// Runs anticlockwise, so that the outside lies to the right.
using Outline = std::vector<OutlinePoint>;

inline Vec2 Heading(float degrees) { return {glm::cos(glm::radians(degrees)), glm::sin(glm::radians(degrees))}; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

std::vector<Vec2> Rectangle(Vec2 size);

// Turns a clockwise polygon round.
std::vector<Vec2> Anticlockwise(std::vector<Vec2> polygon);

// Whether an anticlockwise polygon has an area, no dent and no repeated corner.
bool IsConvex(const std::vector<Vec2>& polygon);

// Adds `segments` pieces of a circle, both ends included.
void AddArc(Outline& outline, Vec2 centre, float radius, float fromDegrees, float toDegrees, int segments);

// Rounds the corners of a polygon, or of an open line. Slight bends are taken for a curve and only shaded smoothly.
Outline RoundCorners(const std::vector<Vec2>& corners, bool closed, float radius, Detail detail);

}  // namespace Boltrix3D
