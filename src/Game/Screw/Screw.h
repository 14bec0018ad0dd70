#pragma once

#include <optional>

#include "Core/ScrewColor.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Template.h"

namespace Boltrix3D {

class HoleBlock;
class PlankController;
class ScrewTarget;

// A screw of either mode. Its renderer, collider and rigid body sit on the same object.
class Screw : public Component {
 public:
  // Only a screw with the first tag can be tapped.
  static constexpr const char* kTag = "Screw";
  static constexpr const char* kClickedTag = "ClickedScrew";

  ScrewColor screwColor = ScrewColor::Red;
  Ref<ScrewTarget> targetPart;      // the part it holds; by default the nearest one above it
  Ref<HoleBlock> currentHoleBlock;  // the waiting hole that it sits in or flies to
  bool isBeingPlaced = false;
  bool removeCastRayInUpside = false;  // nothing ever blocks it
  bool addPositionInZ = false;         // shift it by the z of `addPositionOffset` at creation
  Vec3 addPositionOffset{0};
  Template effect;
  std::vector<Ref<PlankController>> attachedRigidbodies;

  // A seated screw is drawn as its head alone; this mesh, with the shaft, takes over when it comes out.
  std::optional<Mesh> wholeMesh;
  RoutineHandle flight;

  // Tells its part that it has left.
  void RemoveScrew();
  void ShowShaft();
  void ShowEffect();
  void MakeScrewBigger() { ScaleGreatGrandparent(1.4f); }
  void MakeScrewSmall() { ScaleGreatGrandparent(1.1f); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void ScaleGreatGrandparent(float scale);
};

}  // namespace Boltrix3D
