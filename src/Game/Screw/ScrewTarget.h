#pragma once

#include "Engine/Physics/RigidBody.h"
#include "Engine/UI/PointerListener.h"
#include "Game/Screw/Screw.h"

namespace Boltrix3D {

// A part of a model. It is held while it has two screws, swings on its last one and falls away without any.
class ScrewTarget : public Component, public ColliderListener {
 public:
  std::vector<Ref<Screw>> attachedScrews;  // if empty, filled before the first frame
  bool physicsRotateToggle = false;        // it does not swing
  bool isBrickLevel = false;               // its screws are those that overlap it, wherever they are in the tree
  Vec3 screwAxis = kForward;               // the shaft's direction in a screw's own space
  bool isDetached = false;
  bool isHammerProcessing = false;

  void NotifyScrewRemoved(Ref<Screw> screw);

 private:
  struct Joint {
    Ref<Screw> screw;
    Ref<HingeJoint> hinge;
  };

  void OnStart() override;
  void GatherOverlappingScrews();
  void PrepareBody();
  void AddJoint(const Ref<Screw>& screw);
  void Detach();

  // ScrewTargetHammer.cpp
  void OnColliderPress() override;
  Routine HammerDestroyRoutine();

  std::vector<Joint> screwToHingeJoint;
  Ref<RigidBody> rb;
};

}  // namespace Boltrix3D
