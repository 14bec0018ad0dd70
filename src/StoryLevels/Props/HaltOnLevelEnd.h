#pragma once

#include "StoryLevels/Props/BlockMover.h"

namespace Boltrix3D {

// Stops the mover beside it as soon as the story level is won or lost, so that nothing keeps coming behind the panel.
class HaltOnLevelEnd : public Component {
 public:
  void Halt() { object().Require<BlockMover>().canMove = false; }

 private:
  void OnEnable() override;
};

}  // namespace Boltrix3D
