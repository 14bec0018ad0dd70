#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Core/ScrewColor.h"

namespace Boltrix3D {

inline constexpr int kScrewsPerBox = 3;

struct BoxPair {
  BucketColor color = BucketColor::Red;
  int count = 0;  // boxes of this colour
};

// A level's record: what it takes to play its model.
struct LevelData {
  int totalScrews = 0;
  std::string levelName;  // names the model inside a level bundle
  std::vector<BoxPair> boxPairs;
};

// Reads a record; a colour is a member's name or a number, and an absent key keeps its default. The text may come from
// outside: anything malformed or out of bounds throws std::runtime_error. Safe on any thread.
LevelData ParseLevelData(std::string_view json);

}  // namespace Boltrix3D
