#pragma once

#include "Engine/Math/Vectors.h"

namespace Boltrix3D {

// Where something is: a local pose under a parent, and the world pose that follows from it.
class Transform {
 public:
  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const;
  // Exact unless a rotation sits below an uneven scale.
  Vec3 Scale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  const Mat4& Matrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(Matrix(), localPoint); }
  // Along an axis that is scaled to nothing, every point maps to 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

 protected:
  ~Transform() = default;

  void SetParentTransform(const Transform* parent, bool keepWorldPose);
  // The world pose has changed, and with it that of everything below.
  void Invalidate();
  virtual void InvalidateChildren() = 0;

 private:
  const Transform* parent_ = nullptr;
  Vec3 position_{0}, scale_{1};
  Quat rotation_ = kNoRotation;
  mutable Mat4 matrix_{1};
  mutable bool stale_ = true;  // if set, it is set on everything below too
};

}  // namespace Boltrix3D
