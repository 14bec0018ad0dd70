#pragma once

#include "Game/Bucket/HoleBlock.h"
#include "Game/Screw/Screw.h"

namespace Boltrix3D {

// A box that takes the screws of one colour.
class Bucket : public Component {
 public:
  std::vector<Ref<HoleBlock>> allThreeHoleBlocks;  // in filling order
  BucketColor bucketColor = BucketColor::Red;
  Ref<Object> bucketModel;     // carries the sprite renderer
  Ref<Object> allScrewParent;  // arriving screws become its children
  std::vector<Ref<Screw>> allConnectedScrews;
  int screwCount = 0;  // slots taken or reserved

  int FreeSlots() const { return static_cast<int>(allThreeHoleBlocks.size()) - screwCount; }
};

}  // namespace Boltrix3D
