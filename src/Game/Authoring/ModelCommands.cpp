/*
 * Adds, replaces and resizes screws in the object tree below a model or a single part. The copies
 * that replace screws are both listed in spawnedScrews and marked by name, which gives the two
 * scale commands their two ways of finding them. Fit divides by the part's scale: 1.5 in a part
 * scaled by 3 becomes a local 0.5.
 */
#include "Game/Authoring/ModelCommands.h"

namespace Boltrix3D {

void ModelCommands::AssignScrewComponents() const {
  for (const Ref<ScrewTarget>& part : model->object().AllInChildren<ScrewTarget>())
    for (const auto& child : part->object().Children()) child->GetOrAdd<Screw>();
}

void ModelCommands::ResizeScrews(float change) const {
  for (const Ref<ScrewTarget>& part : model->object().AllInChildren<ScrewTarget>(true))
    for (const auto& child : part->object().Children()) child->SetLocalScale(child->LocalScale() + change);
  model->SetEnabled(true);
}

void PartCommands::ReplaceScrews() {
  for (const Ref<Screw>& old : part->object().AllInChildren<Screw>()) {
    if (!old) continue;  // it went with a screw above it
    // Position and rotation must be taken before DestroyNow, as the old object is gone after it.
    const Vec3 position = old->object().Position() - 0.02f * kForward;
    const Quat rotation = old->object().Rotation();
    old->object().DestroyNow();

    Object& copy = Instantiate(screwTemplate, &part->object(), position);
    copy.name = kCopyName;
    copy.SetRotation(rotation);
    Fit(copy);
    spawnedScrews.emplace_back(copy);
  }
}

void PartCommands::SetScale() const {
  for (const Ref<Object>& screw : spawnedScrews)
    if (screw) Fit(*screw);
}

void PartCommands::SetSpawnedScrewScale() const {
  for (const auto& child : part->object().Children())
    if (child->name == kCopyName) Fit(*child);
}

}  // namespace Boltrix3D
