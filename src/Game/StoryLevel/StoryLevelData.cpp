#include "Game/StoryLevel/StoryLevelData.h"

#include "Engine/Math/Scalars.h"
#include "Game/Level/LevelData.h"
#include "Platform/Log.h"

namespace Boltrix3D {

StoryLevelData DistributeBoxes(int screws, int colorCount) {
  if (screws % kScrewsPerBox != 0)
    Log::Warning(
        "⚠️Total screws ({}) is not divisible by 3. The formula requires totalScrews = sum(color counts) × 3.",
        screws);
  const int boxes = RoundToInt(static_cast<double>(screws) / kScrewsPerBox);
  const int colors = std::clamp(colorCount, 1, kColorCount);

  StoryLevelData record{.totalScrews = screws};
  int dealt = 0;
  for (int i = 0; i < colors; ++i) {
    const int count = std::max(boxes / colors + (i < boxes % colors), 1);
    record.boxPairs.push_back({std::string(kColorNames[i]), static_cast<BucketColor>(i), count});
    dealt += count;
  }
  // The shares add up unless there are more colours than boxes, and then no colour has a box to give back.
  if (dealt != boxes) Log::Error("❌ Failed to balance color counts. Breaking loop.");
  if (dealt * kScrewsPerBox != screws)
    Log::Warning("⚠️ Formula mismatch after distribution. Sum × 3 = {}, but totalScrews = {}",
                 dealt * kScrewsPerBox, screws);
  return record;
}

}  // namespace Boltrix3D
