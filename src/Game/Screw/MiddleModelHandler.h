#pragma once

#include "Game/Screw/Screw.h"

namespace Boltrix3D {

// On the root of a level's model, in either mode.
class MiddleModelHandler : public Component {
 public:
  std::vector<Ref<Screw>> AllScrews;
  Template tapParticle;  // every screw gets one, switched off, as its first child

  // Rebuilds AllScrews from the tree, parents before their children.
  void AssignScrews() { AllScrews = object().AllInChildren<Screw>(true); }

 private:
  void OnStart() override;
};

}  // namespace Boltrix3D
