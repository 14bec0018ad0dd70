// StoryLevelBucketSpawner: reservations, and the row as its boxes go.

#include "Game/StoryLevel/StoryLevelBucketSpawner.h"

#include "Core/ActionManager.h"
#include "Core/PlayerData.h"
#include "Game/StoryLevel/StoryScrewHandler.h"
#include "Platform/Log.h"

namespace Boltrix3D {

// Looks the entry up with find, so asking about a box that is not in the map gives 0 and adds no
// entry.
int StoryLevelBucketSpawner::ReservedSlots(const StoryBucket& bucket) const {
  const auto entry = reservedScrewCounts.find(&bucket);
  return entry == reservedScrewCounts.end() ? 0 : entry->second;
}

bool StoryLevelBucketSpawner::IsBucketAvailable(const StoryBucket* bucket) const {
  // Hidden boxes are refused here too, so a waiting screw cannot set off for a box that is not on
  // show yet.
  return bucket && bucket->object().IsActive() && ReservedSlots(*bucket) < bucket->requiredScrewCount;
}

bool StoryLevelBucketSpawner::TryReserveSlot(const StoryBucket* bucket) {
  if (!bucket) {
    Log::Warning("[BucketReserve] TryReserveSlot called with null bucket.");
    return false;
  }
  const std::string& name = bucket->object().name;
  int& reserved = reservedScrewCounts[bucket];
  if (reserved >= bucket->requiredScrewCount) {
    Log::Info("[BucketReserve] FAILED to reserve '{}': already {}/{} reserved.", name, reserved,
              bucket->requiredScrewCount);
    return false;
  }
  // The count goes up inside the log call's arguments, so this line does the reserving. Removing
  // the log without moving the increment would let a box be promised to any number of screws.
  Log::Info("[BucketReserve] Reserved slot in '{}': {}/{}", name, ++reserved, bucket->requiredScrewCount);
  return true;
}

void StoryLevelBucketSpawner::ReleaseSlot(const StoryBucket* bucket) {
  // Keeps the count from going below 0. It also covers a late release for a box whose entry is
  // already erased, which would otherwise be created again by the [] below.
  if (!bucket || ReservedSlots(*bucket) <= 0) return;
  Log::Info("[BucketReserve] Released slot in '{}': now {}/{}", bucket->object().name, --reservedScrewCounts[bucket],
            bucket->requiredScrewCount);
}

void StoryLevelBucketSpawner::HandleBucketDestroyed(StoryBucket& bucket) {
  bucket.OnBucketDestroyed.Unsubscribe(*this);
  std::erase(SpawnedBuckets, Ref(bucket));
  --visibleBucketCount;
  if (reservedScrewCounts.erase(&bucket) > 0)
    Log::Info("[BucketReserve] Cleared reservation entry for destroyed bucket '{}'", bucket.object().name);

  // Destroying the last box wins the level. The stored level goes up before the event is raised,
  // so listeners already read the next level's index. The two calls below then find an empty row
  // and do nothing.
  if (SpawnedBuckets.empty()) {
    PlayerData::CurrentStoryLevel.Add(1);
    ActionManager::OnStoryLevelWin.Raise();
  }
  RevealNextHiddenBucket();
  RelayoutBuckets();
}

void StoryLevelBucketSpawner::RevealNextHiddenBucket() {
  // With 0 or less, every box was shown when it was made, so none is left to reveal.
  if (bucketShowCount <= 0) return;
  for (const Ref<StoryBucket>& bucket : SpawnedBuckets) {
    if (!bucket || bucket->object().IsActiveSelf()) continue;
    bucket->object().SetActive(true);
    ++visibleBucketCount;
    Log::Info("[BucketReveal] Revealed hidden bucket '{}' color={}. Now checking waiting area for matches.",
              bucket->object().name, ColorName(bucket->bucketColor));
    // Stops after one box: each destroyed box is replaced by at most one hidden one, which keeps
    // the number on show steady while hidden boxes remain.
    return StoryScrewHandler::instance->CheckWaitingAreaScrewsForNewBucket();
  }
}

void StoryLevelBucketSpawner::RelayoutBuckets() {
  int place = 0;
  // Only shown boxes use up a place, so gaps close. If the first of three shown boxes goes, the
  // second slides to place 0 and the third to place 1.
  for (const Ref<StoryBucket>& bucket : SpawnedBuckets)
    if (bucket && bucket->object().IsActiveSelf()) bucket->TweenToPosition(PlaceInRow(place++), 0.3f);
}

Vec3 StoryLevelBucketSpawner::PlaceInRow(int index) const {
  return firstBucketLocalPosition + kRight * spacingBetweenBuckets * static_cast<float>(index);
}

}  // namespace Boltrix3D
