#pragma once

#include <string>
#include <vector>

#include "Core/ScrewColor.h"

namespace Boltrix3D {

struct StoryBoxPair {
  std::string color;  // a colour's name, in any letter case
  BucketColor colorState = BucketColor::Red;
  int count = 0;  // boxes of this colour
};

// Which boxes a story level has.
struct StoryLevelData {
  int totalScrews = 0;
  std::string levelName;
  std::vector<StoryBoxPair> boxPairs;
};

// A record that spreads the boxes for that many screws evenly over the first `colorCount` colours.
StoryLevelData DistributeBoxes(int screws, int colorCount);

}  // namespace Boltrix3D
