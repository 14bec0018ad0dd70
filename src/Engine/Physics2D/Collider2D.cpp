/*
 * Works out the geometry of 2D outlines, and enters each collider in Physics2D while it is
 * enabled.
 */
#include "Engine/Physics2D/Collider2D.h"

#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

Shape2D Shape2D::Box(Vec2 size, Vec2 centre) {
  const Rect box = Rect::Around(centre, size);
  return {{box.min, box.At({1, 0}), box.max, box.At({0, 1})}};
}

bool Shape2D::Contains(Vec2 point) const {
  if (corners.empty()) return glm::length(point) <= radius;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i], toPoint = point - corners[i];
    // A negative cross product puts the point to the right of an anticlockwise edge, thus outside.
    // For the edge (2, 0) and toPoint (1, -1) it is -2. Points on the outline count as inside.
    if (edge.x * toPoint.y < edge.y * toPoint.x) return false;
  }
  return true;
}

Rect Collider2D::WorldBounds() const {
  if (shape.corners.empty()) return Rect::Around(object().Position(), Vec2(2 * shape.radius * object().Scale().x));
  Rect bounds = Rect::Around(object().ToWorld({shape.corners.front(), 0}), Vec2(0));
  for (const Vec2 corner : shape.corners) bounds = bounds.Including(object().ToWorld({corner, 0}));
  return bounds;
}

void Collider2D::OnEnable() { Physics2D::Get().Add(*this); }
void Collider2D::OnDisable() { Physics2D::Get().Remove(*this); }

}  // namespace Boltrix3D
