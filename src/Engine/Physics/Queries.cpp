/*
 * Answers ray and box queries by walking the enabled colliders, without a Bullet world. Layers and
 * bounding spheres rule out candidates before the exact shapes are tested. Rays are taken into the
 * collider's own space, where its cached shapes can be used, while overlap tests carry the hull
 * points out into the world.
 */
#include "Engine/Physics/Queries.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "Engine/Physics/Bullet.h"
#include "Engine/Render/Camera.h"

namespace Boltrix3D {

namespace {

struct Sphere {
  Vec3 centre;
  float radius;
};

Sphere BoundingSphere(const Collider& collider) {
  const Mat4& matrix = collider.object().Matrix();
  // The largest axis scale stretches the radius: scales of 1, 2 and 3 with a half size of length 1
  // give 3 + 0.01.
  const float scaleSquared =
      std::max({LengthSquared(Vec3(matrix[0])), LengthSquared(Vec3(matrix[1])), LengthSquared(Vec3(matrix[2]))});
  const Box bounds = collider.LocalBounds();
  return {TransformPoint(matrix, bounds.centre), glm::sqrt(LengthSquared(bounds.halfSize) * scaleSquared) + 0.01f};
}

std::optional<float> DistanceTo(Collider& collider, const Ray& ray, float maxDistance) {
  // Only the stretch inside the bounding sphere is cast: most colliders end here, and a short ray is a precise one.
  const auto [centre, radius] = BoundingSphere(collider);
  // The distance along the ray at which it passes nearest to the centre; negative when that place
  // lies behind the origin.
  const float closest = glm::dot(centre - ray.origin, ray.direction);
  // With `closest` 10, a radius of 2 and a limit of 11, the stretch runs from 8 to 11.
  const float near = std::max(closest - radius, 0.0f), far = std::min(closest + radius, maxDistance);
  if (near >= far || LengthSquared(ray.At(closest) - centre) > radius * radius) return std::nullopt;

  const btTransform from = ToBullet(collider.object().ToLocal(ray.At(near)), kNoRotation);
  const btTransform to = ToBullet(collider.object().ToLocal(ray.At(far)), kNoRotation);
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  // hasHit checks that an object was recorded, so the bare shapes need this one to report. All
  // hulls share one result, which keeps the closest hit.
  btCollisionObject standIn;
  for (const auto& shape : collider.Shapes())
    btCollisionWorld::rayTestSingle(from, to, &standIn, shape.get(), btTransform::getIdentity(), result);
  if (!result.hasHit()) return std::nullopt;
  // A fraction of the local stretch is the same fraction in the world, whatever the object's
  // scale: 0.5 between 8 and 11 gives 9.5.
  return glm::mix(near, far, result.m_closestHitFraction);
}

bool Touches(const btBoxShape& box, const btTransform& boxPose, const Collider& collider) {
  // Each hull is taken by value, since its points are overwritten with their world positions.
  return std::ranges::any_of(collider.Hulls(), [&](Collider::Hull hull) {
    for (Vec3& point : hull) point = collider.object().ToWorld(point);
    const auto shape = MakeHullShape(hull, 0);
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(&box, boxPose, static_cast<const btConvexShape*>(shape.get()),
                                                 btTransform::getIdentity(), btVector3(1, 0, 0), result);
    // Distance returns false both for shapes that overlap and when the solver fails, so the status
    // has to tell them apart.
    return !apart && result.status == btGjkEpaSolver2::sResults::Penetrating;
  });
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, const RayFilter& filter) {
  std::optional<RayHit> nearest;
  for (Collider* collider : Collider::Running()) {
    const Object& object = collider->object();
    // Unused slots of `ignored` are null and match no object.
    if (!(filter.layers & MaskOf(object.layer)) || std::ranges::count(filter.ignored, &object) > 0) continue;
    // The nearest hit so far becomes the limit for the colliders after it, which spares casts
    // beyond it.
    if (const auto distance = DistanceTo(*collider, ray, nearest ? nearest->distance : filter.maxDistance))
      nearest = {collider, *distance};
  }
  return nearest;
}

// Cameras are asked in the order of Camera::All, and the first with a hit decides, even if a later
// one has a nearer hit.
Object* PickObject(Vec2 screenPoint, LayerMask layers) {
  for (const Camera* camera : Camera::All())
    if (const auto hit = Raycast(camera->ScreenRay(screenPoint), {.layers = camera->layers & layers}))
      return &hit->collider->object();
  return nullptr;
}

std::vector<Ref<Collider>> OverlapBox(Vec3 centre, Vec3 halfSize, Quat rotation, LayerMask layers) {
  btBoxShape box(ToBullet(halfSize));
  box.setMargin(0);
  std::vector<Ref<Collider>> found;
  for (Collider* collider : Collider::Running()) {
    if (!(layers & MaskOf(collider->object().layer))) continue;
    const Sphere sphere = BoundingSphere(*collider);
    // The offset to the sphere in the box's own axes, less the half size; zero on an axis where
    // the centre is within the box. A half size of 1 and an offset of (3, 0.5, 0) leave (2, 0, 0),
    // so a radius of 2 passes.
    const Vec3 outside = glm::max(glm::abs(glm::conjugate(rotation) * (sphere.centre - centre)) - halfSize, 0.0f);
    if (glm::length(outside) <= sphere.radius && Touches(box, ToBullet(centre, rotation), *collider))
      found.emplace_back(collider);
  }
  return found;
}

}  // namespace Boltrix3D
