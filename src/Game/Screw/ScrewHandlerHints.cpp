// ScrewHandler: what the hints do to screws.

#include <algorithm>

#include "Core/ActionManager.h"
#include "Core/PlayerData.h"
#include "Core/SoundHandler.h"
#include "Core/Text/BoltrixTable.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Bucket/BucketHandler.h"
#include "Game/Hint/Magnet.h"
#include "Game/Hint/ParkingGrid.h"
#include "Game/Screw/ScrewHandler.h"

namespace Boltrix3D {

// Carries out the magnet and shuffle hints. The magnet copies the list of waiting screws and,
// latest first, passes each to CheckWaitingAreaScrew, which frees its hole and sends it to a
// matching box or, failing that, to Park. Parked screws stay in allMagnetHintScrews, from where
// they can still go to a box later. A paid magnet is charged only when its run ends, and
// runningPaidMagnets_ reserves its cost until then.
Routine ScrewHandler::ApplyMagnetHint(bool watchedAdForRevive) {
  if (allWaitingAreaScrews.empty()) {
    BoltrixTable::ShowToast("There_are_no_screws", "There are no screws to take out right now");
    co_return;
  }
  // It takes the screws of this moment, less those that an earlier magnet is still to fetch: a double tap costs one.
  std::vector<Ref<Screw>> screws = allWaitingAreaScrews;
  std::erase_if(screws, [this](const Ref<Screw>& screw) { return std::ranges::count(magnetisedScrews_, screw) > 0; });
  const bool isPaid = !watchedAdForRevive;
  // Running magnets are not yet charged, so the stock must exceed their number: with 2 in stock
  // and 1 running another may start, with 2 running it may not.
  if (screws.empty() || (isPaid && PlayerData::CurrentMagnetHints.Get() <= runningPaidMagnets_)) co_return;
  magnetisedScrews_.insert(magnetisedScrews_.end(), screws.begin(), screws.end());
  runningPaidMagnets_ += isPaid;

  SoundHandler::Instance->PlaySound(SoundType::HintMagnet);
  SoundHandler::Instance->TriggerVibrationPeek();
  for (auto last = screws.rbegin(); last != screws.rend(); ++last) {
    const Ref<Screw>& screw = *last;
    // A new box may have taken it meanwhile.
    if (!screw || std::ranges::count(allWaitingAreaScrews, screw) == 0) continue;
    magnet->Pull();
    const float pause = CheckWaitingAreaScrew(*screw) ? screwMoveToTargetDuration / 2 : 0.2f;
    co_await Wait::Seconds(pause);
  }

  runningPaidMagnets_ -= isPaid;
  if (isPaid) ActionManager::DecreaseHintCountAction.Raise(HintType::MagnetHint);
}

bool ScrewHandler::CheckWaitingAreaScrew(Screw& screw) {
  Bucket* bucket = bucketHandlerRef->CheckScrewColorInBuckets(screw.screwColor);
  // Both ways on need this first: it stops the old flight and frees the hole before the screw gets
  // a new place.
  ReleaseFromWaiting(screw);
  if (bucket) {
    SendToBucket(screw, *bucket);
    Log::Info("CheckWaitingAreaScrew 1 - Moved to bucket");
  } else {
    Park(screw);
    Log::Info("CheckWaitingAreaScrew 2 - Moved to magnet area");
  }
  return bucket != nullptr;
}

void ScrewHandler::Park(Screw& screw) {
  constexpr float kSeconds = 0.22f;
  Object& screwObj = screw.object();
  screw.RemoveScrew();
  screw.ShowShaft();
  screwObj.tag = Screw::kClickedTag;
  std::erase(allCurrentBlockScrewsForShuffle, Ref(screw));
  allMagnetHintScrews.emplace_back(screw);

  screwObj.SetParent(allMagnetScrewsParent.get());
  HandOverToBoard(screwObj);
  // Old tweens have to go before ArrangeParkedScrews, or this would also kill the move that it
  // starts.
  Tween::KillAll(screwObj);
  ArrangeParkedScrews();
  // One that comes from the model may be zoomed, and point its shaft back onto the screen.
  Tweens::Rotate(screwObj, SeatedRotation(), kSeconds);
  Tweens::Scale(screwObj, ParkingGrid::kScale, kSeconds);
  magnet->Pull();
}

void ScrewHandler::ArrangeParkedScrews() {
  constexpr float kSeconds = 0.22f;
  // A spot depends on the index and on the count, so the whole group moves whenever a screw joins
  // or leaves.
  const std::size_t count = allMagnetHintScrews.size();
  for (std::size_t i = 0; i < count; ++i)
    if (const Ref<Screw>& screw = allMagnetHintScrews[i])
      Tweens::LocalMove(screw->object(), ParkingGrid::Spot(i, count), kSeconds).Eased(Ease::OutBack);
  if (magnet) magnet->Hold(count > 0);
}

void ScrewHandler::ApplyShuffleScrewsColor() {
  RefreshList();
  std::vector<ScrewColor> colors;
  for (const Ref<Screw>& screw : allCurrentBlockScrewsForShuffle) colors.push_back(screw->screwColor);
  SoundHandler::Instance->PlaySound(SoundType::HintShuffle);
  SoundHandler::Instance->TriggerVibrationPeek();
  // The colours change places and the screws stay where they are, so the number of each colour is
  // kept: red, red, blue may become blue, red, red, and the boxes can still be filled.
  ShuffleList(colors);
  for (std::size_t i = 0; i < colors.size(); ++i) PaintScrew(*allCurrentBlockScrewsForShuffle[i], colors[i]);
}

}  // namespace Boltrix3D
