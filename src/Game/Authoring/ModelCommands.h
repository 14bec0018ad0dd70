#pragma once

#include "Game/Screw/MiddleModelHandler.h"
#include "Game/Screw/ScrewTarget.h"

// Commands for whoever edits a model as a tree of objects. After adding or replacing screws, rebuild the model's list
// with MiddleModelHandler::AssignScrews. The game never calls any of these.

namespace Boltrix3D {

struct ModelCommands {
  Ref<MiddleModelHandler> model;
  float scaleToChange = 0.5f;

  // Turns every direct child of every active part into a screw.
  void AssignScrewComponents() const;
  // Grow or shrink every direct child of every part by `scaleToChange`.
  void MakeScrewsBig() const { ResizeScrews(scaleToChange); }
  void MakeScrewsSmall() const { ResizeScrews(-scaleToChange); }

 private:
  void ResizeScrews(float change) const;
};

struct PartCommands {
  static constexpr const char* kCopyName = "Screw(Clone)";

  Ref<ScrewTarget> part;
  Template screwTemplate;
  float screwScale = 1.5f;  // in the world, however the part is scaled
  std::vector<Ref<Object>> spawnedScrews;

  // Puts a copy of the template in the place of each active screw.
  void ReplaceScrews();
  // Give `screwScale` to the copies that this made, or to those that were saved with the part.
  void SetScale() const;
  void SetSpawnedScrewScale() const;

 private:
  void Fit(Object& screw) const { screw.SetLocalScale(screwScale / part->object().Scale()); }
};

}  // namespace Boltrix3D
