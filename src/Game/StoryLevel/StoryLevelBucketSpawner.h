#pragma once

#include <map>

#include "Engine/Render/Material.h"
#include "Engine/Runtime/Random.h"
#include "Game/Screw/MiddleModelHandler.h"
#include "Game/StoryLevel/StoryBucket.h"
#include "Game/StoryLevel/StoryLevelData.h"

namespace Boltrix3D {

class StoryLevelHandler;

// The row of boxes in the story scene: colours the level's screws, makes a box for every three, promises their slots,
// and wins the level when the last is gone.
class StoryLevelBucketSpawner : public Component {
 public:
  using StoryLevelData = Boltrix3D::StoryLevelData;
  using StoryBoxPair = Boltrix3D::StoryBoxPair;

  static inline Ref<StoryLevelBucketSpawner> Instance;

  Template bucketPrefab;
  Ref<Object> bucketSpawnParent;
  float spacingBetweenBuckets = 1.5f;
  Vec3 firstBucketLocalPosition{0};
  std::array<Sprite, kColorCount> bucketSprites;  // by BucketColor
  int ScrewsPerBucket = kScrewsPerBox;
  std::vector<Ref<StoryBucket>> SpawnedBuckets;  // those still to be filled, in their order
  Ref<MiddleModelHandler> middleModelHandlerRef;
  int bucketShowCount = 2;  // 0 shows all
  int visibleBucketCount = 0;
  std::map<ScrewColor, int> actualColoredScrewCounts;

  void SetLevel(MiddleModelHandler& model, StoryLevelHandler& level);
  void SetScrewColor(const StoryLevelData& record);

  // A slot is promised before its screw sets off, so that screws in the air never overfill a box.
  bool IsBucketAvailable(const StoryBucket* bucket) const;
  bool TryReserveSlot(const StoryBucket* bucket);
  void ReleaseSlot(const StoryBucket* bucket);
  int ReservedSlots(const StoryBucket& bucket) const;

  void ResetAllBucketPositions() { RelayoutBuckets(); }
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    Random::Shuffle(list);
  }

 private:
  void OnCreate() override { Instance = this; }

  Routine WaitForScrewsThenSpawn(StoryLevelData record);
  void SpawnBucketsFromJson(const StoryLevelData& record);
  std::vector<ScrewColor> BoxColors(const StoryLevelData& record) const;
  void SpawnSingleBucket(ScrewColor color, int index);

  void HandleBucketDestroyed(StoryBucket& bucket);
  void RevealNextHiddenBucket();
  void RelayoutBuckets();
  Vec3 PlaceInRow(int index) const;

  PropertyBlock propBlock;
  std::map<const StoryBucket*, int> reservedScrewCounts;  // screws in the air and landed ones
};

}  // namespace Boltrix3D
