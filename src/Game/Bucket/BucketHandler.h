#pragma once

#include <deque>

#include "Engine/Render/Sprite.h"
#include "Game/Bucket/Bucket.h"
#include "Game/Level/LevelData.h"

namespace Boltrix3D {

class ScrewHandler;

// Owns the level's boxes: keeps the reserve, stands boxes on the board, reserves their slots, closes the full ones.
class BucketHandler : public Component {
 public:
  // Marks what stands on an extra position until its box arrives.
  static constexpr const char* kAddBucketTag = "AddBucketSprite";

  std::array<Sprite, kColorCount> bucketSprites, bucketCloseSprites;  // by BucketColor
  Ref<ScrewHandler> screwHandlerRef;
  std::vector<Ref<Object>> allBucketPosition;  // a position is free while it has no child
  Template bucketTemplate, lidTemplate;

  std::vector<Ref<Bucket>> currentLevelAllBuckets;  // the reserve
  std::vector<Ref<Bucket>> currentActiveBuckets;    // on the board, in placing order

  // Creates every box of the level and places two.
  void SpawnBuckets(const std::vector<BoxPair>& boxPairs);

  // Reserves a slot in the first open box of that colour: slot `screwCount` - 1 of the box returned. Null if none.
  Bucket* CheckScrewColorInBuckets(ScrewColor color);
  bool HasActiveBucketForColor(ScrewColor color) const { return FindOpenBucket(color) != nullptr; }

  // The reserve holds a box that no closing or earlier hint is about to bring in.
  bool HasSpareBucket() const { return std::ssize(currentLevelAllBuckets) > bucketsDue_; }
  // Brings an extra box onto a position, counted from 1.
  Routine SetHintBucketOnPosition(int bucketSpawnIndex);
  bool AddBucket(int bucketIndex);

 private:
  static constexpr int _initialCloseBucketPoolSize = 4;

  void OnCreate() override;

  Sprite GetColorFromEnum(BucketColor color) const;
  Sprite GetCloseBucketFromColorEnum(BucketColor color) const;
  Bucket* FindOpenBucket(ScrewColor color) const;

  void SetBucketOnPosition(int count);
  void PlaceRandomBucket(Object& position);
  Routine ApplyBucketEffect(Ref<Object> position);

  void CheckBucketIsFilled();
  Routine RemoveBucketAndAddNewOne(Ref<Bucket> bucket);
  void CloseAndLiftAway(Bucket& bucket);
  Object& TakeLid();
  void ReturnLid(Object& lid);

  std::deque<Ref<Object>> _closeBucketPool;
  std::vector<Ref<Bucket>> _bucketsBeingRemoved;
  int bucketsDue_ = 0;  // closings and bursts that will each end by drawing on the reserve
};

}  // namespace Boltrix3D
