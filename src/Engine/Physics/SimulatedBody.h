#pragma once

#include <btBulletDynamicsCommon.h>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// A rigid body's stand-in in Bullet's world, for as long as its set-up stays the same.
class SimulatedBody {
 public:
  struct Setup {
    Ref<Object> parent;
    Ref<Collider> collider;  // unless it is switched off
    Ref<HingeJoint> hinge;
    bool moves = false;

    static Setup Of(const RigidBody& body);
    bool operator==(const Setup&) const = default;
  };

  // `previous`, if given, hands on its motion.
  SimulatedBody(btDiscreteDynamicsWorld& world, RigidBody& owner, const SimulatedBody* previous);
  SimulatedBody(const SimulatedBody&) = delete;
  SimulatedBody& operator=(const SimulatedBody&) = delete;
  ~SimulatedBody();

  const Setup& setup() const { return setup_; }
  bool CollidesWith(const SimulatedBody& other) const;
  // Parts of a model are often sunk into each other. Such a pair never collides; pushing it apart would look like an
  // explosion.
  void PassThroughIfSunkIn(const SimulatedBody& other);

  void BeforeStep();
  // Puts the object at `fraction` of the way from the pose before the last step to the pose after it.
  void ShowPose(float fraction) const;

 private:
  void BuildShape();
  Quat ParentRotation() const { return setup_.parent ? setup_.parent->Rotation() : kNoRotation; }

  btDiscreteDynamicsWorld& world_;
  RigidBody& owner_;
  Setup setup_;
  btCompoundShape shape_;
  std::vector<std::unique_ptr<btCollisionShape>> hulls_;
  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btHingeConstraint> hinge_;
  std::vector<Ref<RigidBody>> passesThrough_;
  btTransform poseBefore_;
};

}  // namespace Boltrix3D
