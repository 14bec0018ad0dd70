/*
 * Implements what a screw does to itself and its surroundings: it finds its part at start unless
 * one was set, reports its removal there, and swaps its mesh or spawns its effect on request.
 */
#include "Game/Screw/Screw.h"

#include "Engine/Render/MeshRenderer.h"
#include "Game/Screw/ScrewTarget.h"

namespace Boltrix3D {

void Screw::OnCreate() {
  if (addPositionInZ) object().SetLocalPosition(object().LocalPosition() + kForward * addPositionOffset.z);
}

void Screw::OnStart() {
  if (!targetPart) targetPart = object().GetInParents<ScrewTarget>();
}

void Screw::RemoveScrew() {
  if (targetPart) targetPart->NotifyScrewRemoved(this);
}

void Screw::ShowShaft() {
  if (wholeMesh) object().Require<MeshRenderer>().mesh = *wholeMesh;
}

void Screw::ShowEffect() {
  if (!effect) return;
  Object& copy = Instantiate(effect, nullptr, object().Position());
  copy.SetActive(true);
  copy.Destroy(2);
}

// Climbs three parents from the screw; when the tree ends sooner, nothing is scaled.
void Screw::ScaleGreatGrandparent(float scale) {
  Object* ancestor = &object();
  for (int generation = 0; generation < 3 && ancestor; ++generation) ancestor = ancestor->Parent();
  if (ancestor) ancestor->SetLocalScale(scale);
}

}  // namespace Boltrix3D
