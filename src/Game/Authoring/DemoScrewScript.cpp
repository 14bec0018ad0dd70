/*
 * Joins its object's body to two screws with one hinge each, once at the start; without a
 * RigidBody on the object it logs an error and adds nothing.
 */
#include "Game/Authoring/DemoScrewScript.h"

#include "Engine/Physics/RigidBody.h"
#include "Platform/Log.h"

namespace Boltrix3D {

void DemoScrewScript::OnStart() {
  auto* body = object().Get<RigidBody>();
  if (!body) return Log::Error("Rigidbody not found on {}", object().name);
  body->useGravity = true;
  if (squarePart.get() != &object()) {
    Log::Warning("squarePart should be {} itself, and is now.", object().name);
    squarePart = object();
  }
  Object::Create("WorldAnchors");
  for (const Ref<Object>& screw : {leftScrew, rightScrew}) {
    auto& hinge = object().Add<HingeJoint>();
    // The anchor is in this object's own space, hence the conversion of the screw's world
    // position.
    hinge.anchor = object().ToLocal(screw->Position());
    hinge.connectedBody = screw->Get<RigidBody>();
    hinge.axis = kRight;
  }
}

}  // namespace Boltrix3D
