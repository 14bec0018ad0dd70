#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Vectors.h"

// What a level-authoring tool keeps while a level is being made. The game reads Game/Level's format instead.

namespace Boltrix3D {

struct ScrewInfo {
  int id = 0;
  int color = 0;
  Vec3 position{0}, direction{0};
  std::vector<int> connectedPartIds;
};

struct ScrewLevelData {
  std::string levelName, modelName;
  float modelScale = 1;
  Vec2 modelPosition{0};
  std::vector<ScrewInfo> screws;
  std::vector<float> screwColorWeights;
  int timeLimit = 0;
};

}  // namespace Boltrix3D
