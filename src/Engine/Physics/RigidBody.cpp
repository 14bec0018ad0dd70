/*
 * Enters the body in the physics world while its component is enabled, and takes it out again.
 */
#include "Engine/Physics/RigidBody.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace Boltrix3D {

void RigidBody::OnEnable() { PhysicsWorld::Get().Add(*this); }

void RigidBody::OnDisable() { PhysicsWorld::Get().Remove(*this); }

}  // namespace Boltrix3D
