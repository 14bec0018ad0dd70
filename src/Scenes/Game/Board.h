#pragma once

#include "Game/Bucket/BucketHandler.h"
#include "Game/Screw/ScrewHandler.h"

namespace Boltrix3D {

// The boxes and the waiting row at the top of the screen.
struct Board {
  // Builds them and hands them to the controller.
  explicit Board(ScrewHandler& controller);

  static void WaitingHoleTemplate(Object& hole);

  Object& root;
  BucketHandler& boxes;
  Object& waitingRow;  // its children are the holes
};

}  // namespace Boltrix3D
