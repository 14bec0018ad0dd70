// ScrewHandler: setting the board of the first level so that each lesson has something to show.

#include <algorithm>

#include "Game/Block/BlockRotationController.h"
#include "Game/Bucket/BucketHandler.h"
#include "Game/Screw/ScrewHandler.h"

namespace Boltrix3D {

// The first lesson points at that screw and says to match it, so it swaps colours with one that a box takes.
void ScrewHandler::MatchCentreScrewToABox() {
  const auto matches = [this](const Ref<Screw>& screw) {
    return bucketHandlerRef->HasActiveBucketForColor(screw->screwColor);
  };
  Screw* centre =
      ScrewAt(blockRotationControllerRef->ModelCamera()->WorldToScreen(middleModelHandlerRef->object().Position()));
  const auto other = std::ranges::find_if(allCurrentBlockScrews, matches);
  if (!centre || matches(centre) || other == allCurrentBlockScrews.end()) return;
  const ScrewColor unmatched = centre->screwColor;
  PaintScrew(*centre, (*other)->screwColor);
  PaintScrew(**other, unmatched);
}

// The magnet lesson empties the row, and so needs a screw in it: one that no open box takes goes there as if tapped,
// chosen among those a finger could reach, so that it is seen leaving.
void ScrewHandler::LeaveAScrewWaiting() {
  RefreshList();
  if (!allWaitingAreaScrews.empty()) return;
  for (const Ref<Screw>& screw : allCurrentBlockScrewsForShuffle) {
    if (bucketHandlerRef->HasActiveBucketForColor(screw->screwColor) || screw->isBeingPlaced ||
        ScrewAt(ScreenPointOf(*screw)) != screw.get() || BlockerOf(*screw))
      continue;
    return StartPlacingScrew(screw->object());
  }
}

}  // namespace Boltrix3D
