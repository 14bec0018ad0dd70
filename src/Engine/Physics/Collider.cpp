/*
 * Keeps an object's convex hulls with their common bounds, and the list of enabled colliders that
 * Running hands out.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/Bullet.h"

namespace Boltrix3D {

namespace {

std::vector<Collider*> running;

Collider::Hull CornersOf(Box box) {
  Collider::Hull corners;
  for (int i = 0; i < 8; ++i)
    corners.push_back(box.centre + box.halfSize * (Vec3(i & 1, i >> 1 & 1, i >> 2) * 2.0f - 1.0f));
  return corners;
}

}  // namespace

Collider::Collider(std::vector<Hull> hulls) : hulls_(std::move(hulls)) {
  Vec3 low(std::numeric_limits<float>::max()), high = -low;
  for (const Hull& hull : hulls_)
    for (const Vec3 point : hull) {
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  // Without any points `high - low` is negative, and the clamp leaves an empty box at the origin.
  bounds_ = {(low + high) / 2.0f, glm::max(high - low, 0.0f) / 2.0f};
}

// Defined here because destroying the shapes needs the complete btCollisionShape.
Collider::~Collider() = default;

std::span<Collider* const> Collider::Running() { return running; }

std::span<const std::unique_ptr<btCollisionShape>> Collider::Shapes() {
  while (shapes_.size() < hulls_.size()) shapes_.push_back(MakeHullShape(hulls_[shapes_.size()], 0));
  return shapes_;
}

void Collider::OnEnable() { running.push_back(this); }

void Collider::OnDisable() { std::erase(running, this); }

BoxCollider::BoxCollider(Box box) : Collider({CornersOf(box)}) {}

}  // namespace Boltrix3D
