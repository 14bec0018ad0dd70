#pragma once

#include "Engine/Math/Vectors.h"
#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// Lets physics move an object about its origin, which is taken as the centre of mass.
//
// A body is simulated in its parent's space and collides with its siblings only. Turning the parent therefore turns
// gravity and nothing else: whatever hangs on a model swings, but is never flung by the turning.
class RigidBody : public Component {
 public:
  bool isKinematic = true;  // it stays where it is put, and others bounce off it
  bool useGravity = true;
  float mass = 1;
  float linearDamping = 0, angularDamping = 0;  // rates, per second

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Lets its object's body only turn about an axis, which is fixed where the connected body holds it. That body is
// taken to be kinematic, and only an object's first hinge is simulated.
class HingeJoint : public Component {
 public:
  Ref<RigidBody> connectedBody;
  Vec3 anchor{0}, axis = kForward;  // in the object's own space
};

}  // namespace Boltrix3D
