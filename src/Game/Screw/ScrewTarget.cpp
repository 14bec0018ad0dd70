/*
 * Fixes a part to its screws with a hinge for each, and lets it go as they are taken out. The
 * start collects the screws, prepares the body and only then adds the joints. NotifyScrewRemoved
 * later takes the screw list and the joint list down together: with one screw left the body may
 * swing on the remaining hinge, with none it is detached.
 */
#include "Game/Screw/ScrewTarget.h"

#include <algorithm>

#include "Engine/Physics/Queries.h"
#include "Engine/Render/MeshRenderer.h"
#include "Platform/Log.h"

namespace Boltrix3D {

void ScrewTarget::OnStart() {
  if (isBrickLevel) {
    GatherOverlappingScrews();
  } else if (attachedScrews.empty()) {
    attachedScrews = object().AllInChildren<Screw>();
  }
  PrepareBody();
  for (const Ref<Screw>& screw : attachedScrews) AddJoint(screw);
}

void ScrewTarget::GatherOverlappingScrews() {
  const Collider* own = object().Get<Collider>();
  if (!own) return;
  // The box is measured in local space and turned with the part, so a tilted part does not pick up
  // screws that merely lie near its corners.
  const Box bounds = own->LocalBounds();
  for (const Ref<Collider>& other :
       OverlapBox(object().ToWorld(bounds.centre), bounds.halfSize * object().Scale(), object().Rotation())) {
    const Ref<Screw> screw = other->object().Get<Screw>();
    // The query can also return the part's own collider. A screw counts only by a box collider.
    const bool isScrewBox = screw && &other->object() != &object() && dynamic_cast<BoxCollider*>(other.get());
    if (isScrewBox && std::ranges::count(attachedScrews, screw) == 0) attachedScrews.push_back(screw);
  }
}

void ScrewTarget::PrepareBody() {
  rb = object().Get<RigidBody>();
  if (!rb) {
    rb = object().Add<RigidBody>();
    // A body that was already there keeps its own kinematic flag and damping; gravity and mass are
    // set on both.
    rb->isKinematic = true;
    rb->linearDamping = 1.5f;
    rb->angularDamping = 0.7f;
  }
  rb->useGravity = true;
  rb->mass = 1;

  const MeshRenderer* renderer = object().Get<MeshRenderer>();
  if (renderer && !object().Get<Collider>())
    object().Add<MeshCollider>(std::vector<Collider::Hull>{renderer->mesh.buffer->PointsOf(renderer->mesh.piece)});
}

void ScrewTarget::AddJoint(const Ref<Screw>& screw) {
  if (!screw) return Log::Error("Null screw in attachedScrews list on {}", object().name);
  const Object& screwObject = screw->object();
  auto* screwBody = screwObject.Get<RigidBody>();
  if (!screwBody) return Log::Error("Screw {} missing Rigidbody", screwObject.name);

  auto& hinge = object().Add<HingeJoint>();
  hinge.connectedBody = screwBody;
  hinge.anchor = object().ToLocal(screwObject.Position());
  // The shaft's direction goes from the screw's space to the world, then by the inverse rotation
  // into this part's space.
  hinge.axis = NormalizedOrZero(glm::conjugate(object().Rotation()) * screwObject.Rotation() * screwAxis);
  screwToHingeJoint.push_back({screw, hinge});
}

void ScrewTarget::NotifyScrewRemoved(Ref<Screw> screw) {
  // A second notice for the same screw ends here.
  if (!screw || std::erase(attachedScrews, screw) == 0) return;
  if (const auto joint = std::ranges::find(screwToHingeJoint, screw, &Joint::screw); joint != screwToHingeJoint.end()) {
    // Switched off as well: a physics step may come before the end of the frame removes it.
    if (joint->hinge) {
      joint->hinge->SetEnabled(false);
      joint->hinge->Destroy();
    }
    screwToHingeJoint.erase(joint);
  }
  if (attachedScrews.size() == 1 && !physicsRotateToggle) rb->isKinematic = false;
  if (attachedScrews.empty() && !isDetached) Detach();
}

void ScrewTarget::Detach() {
  isDetached = true;
  object().SetParent(nullptr);
  for (const Ref<Collider>& collider : object().AllInChildren<Collider>()) collider->SetEnabled(false);
  rb->useGravity = true;
  // With physicsRotateToggle set, the body can still be kinematic at this point and would not
  // fall.
  rb->isKinematic = false;
  object().Destroy(3);
}

}  // namespace Boltrix3D
