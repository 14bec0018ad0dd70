#pragma once

#include <box2d/box2d.h>

#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/RigidBody2D.h"

namespace Boltrix3D {

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

// Box2D's side of one running collider, kept in step with the components.
class Body2D final {
 public:
  Body2D(Collider2D& collider, b2Body& ground, std::uint64_t serial)
      : collider_(collider), ground_(ground), serial_(serial) {}
  Body2D(const Body2D&) = delete;
  Body2D& operator=(const Body2D&) = delete;
  ~Body2D();

  static const Body2D& Of(b2Body& body) { return *reinterpret_cast<const Body2D*>(body.GetUserData().pointer); }

  Collider2D& collider() const { return collider_; }
  // Counts up as colliders are enabled, which gives contacts an order that a replay repeats.
  std::uint64_t serial() const { return serial_; }
  bool HasListeners() const { return hasListeners_; }
  bool IsDynamic() const { return body_->GetType() == b2_dynamicBody; }
  b2Body& native() const { return *body_; }

  // Takes over whatever the game has changed since the last step. The calls below need one of these first.
  void FollowObject();
  bool Overlaps(const b2Shape& shape, const b2Transform& pose) const;
  void NoteStep();
  void ShowPose(float fraction);

 private:
  void Create();
  void Teleport();
  void FollowRigidBody();

  Collider2D& collider_;
  b2Body& ground_;
  std::uint64_t serial_;
  Ref<RigidBody2D> rigidBody_;
  b2Body* body_ = nullptr;
  b2Joint* hinge_ = nullptr;
  std::optional<Vec2> pin_;
  bool hasListeners_ = false;
  Vec3 previous_{0}, current_{0};  // x, y and the angle in radians, at the last two steps
  Mat4 shown_{0};                  // where the object was last seen; anywhere else, the game has moved it
};

}  // namespace Boltrix3D
