/*
 * Keeps a pose relative to a parent and finds world values by going up the parents. Setters for
 * world values convert them and pass them to the local setters, which mark the cached matrix stale
 * here and below. Matrix rebuilds it when next asked.
 */
#include "Engine/Scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace Boltrix3D {

namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
  // A scale of 0 cannot be undone: 6 / 2 gives 3, but 6 / 0 gives 0.
  for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] != 0 ? value[axis] / divisor[axis] : 0;
  return value;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
  position_ = position;
  Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
  // Unit length lets the conjugate serve as the inverse elsewhere.
  rotation_ = glm::normalize(rotation);
  Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  Invalidate();
}

Quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 Transform::Scale() const { return parent_ ? parent_->Scale() * scale_ : scale_; }

void Transform::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

const Mat4& Transform::Matrix() const {
  if (stale_) {
    Mat4 local = glm::mat4_cast(rotation_);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vec4(position_, 1);
    matrix_ = parent_ ? parent_->Matrix() * local : local;
    stale_ = false;
  }
  return matrix_;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
  // Undoes the matrix in reverse order: move, rotation, scale.
  return DivideOrZero(glm::conjugate(rotation_) * (inParent - position_), scale_);
}

void Transform::SetParentTransform(const Transform* parent, bool keepWorldPose) {
  // Read before the parent changes, since they depend on it.
  const Vec3 position = Position(), scale = Scale();
  const Quat rotation = Rotation();
  parent_ = parent;
  Invalidate();
  if (!keepWorldPose) return;
  SetPosition(position);
  SetRotation(rotation);
  SetLocalScale(parent ? DivideOrZero(scale, parent->Scale()) : scale);
}

void Transform::Invalidate() {
  // Those below are stale already, as Matrix refreshes a parent before its child.
  if (stale_) return;
  stale_ = true;
  InvalidateChildren();
}

}  // namespace Boltrix3D
