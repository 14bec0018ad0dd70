/*
 * Converts vectors, poses and point sets between the engine's types and Bullet's.
 */
#pragma once

// Conversions for the files of this folder; nothing outside it sees Bullet.

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <memory>
#include <span>

#include "Engine/Math/Vectors.h"

namespace Boltrix3D {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Quat takes w first, while btQuaternion takes it last.
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline std::unique_ptr<btCollisionShape> MakeHullShape(std::span<const Vec3> points, float margin) {
  // Bullet copies the points, so the span need not outlive this call.
  auto shape = std::make_unique<btConvexHullShape>(&points.data()->x, static_cast<int>(points.size()), sizeof(Vec3));
  shape->setMargin(margin);
  // The cached bounding box includes the margin, so it is worked out again after the change.
  shape->recalcLocalAabb();
  return shape;
}

}  // namespace Boltrix3D
