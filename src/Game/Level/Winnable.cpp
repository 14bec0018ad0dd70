/*
 * Checks a level's box pairs one by one, then compares the screws that all boxes take with the
 * number on the model; faults are gathered rather than stopping at the first.
 */
#include "Game/Level/Winnable.h"

#include <fmt/core.h>

namespace Boltrix3D {

std::vector<std::string> WinFaults(const LevelData& level, int screwsOnModel) {
  std::vector<std::string> faults;
  if (level.boxPairs.empty()) faults.emplace_back("the record has no box pair");
  long long boxes = 0;
  for (const BoxPair& pair : level.boxPairs) {
    if (ColorName(pair.color).empty())
      faults.push_back(
          fmt::format("a box pair has the colour {}, which is none of the twelve", static_cast<int>(pair.color)));
    if (pair.count < 1) faults.push_back(fmt::format("a box pair asks for {} boxes", pair.count));
    // Summed in a wider type, so large counts cannot overflow an int. Without pairs the sum is 0,
    // and a model with screws then yields a second fault below.
    boxes += pair.count;
  }
  if (boxes * kScrewsPerBox != screwsOnModel)
    faults.push_back(
        fmt::format("the boxes take {} screws, but the model has {}", boxes * kScrewsPerBox, screwsOnModel));
  return faults;
}

}  // namespace Boltrix3D
