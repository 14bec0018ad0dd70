#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Game/Level/LevelData.h"
#include "Game/Screw/Screw.h"

namespace Boltrix3D {

// A box of a story level. When its last screw has landed it bounces and is gone.
class StoryBucket : public Component {
 public:
  BucketColor bucketColor = BucketColor::Red;
  int requiredScrewCount = kScrewsPerBox;
  std::vector<Ref<Object>> screwSlotPoints;  // in filling order
  int currentScrewCount = 0;                 // those that have landed
  std::vector<Ref<Screw>> connectedScrews;
  Ref<SpriteRenderer> bucketRenderer;
  Event<StoryBucket&> OnBucketDestroyed;  // just before the filled box is removed
  Event<> filled;
  bool isFilled = false;

  // Every slot has been handed out; the screws may still be in the air.
  bool IsFull() const { return reservedScrewCount >= requiredScrewCount; }
  // Null when the box is full.
  Object* GetNextSlot();
  void AddScrew(Screw& screw);
  void TweenToPosition(Vec3 localPosition, float seconds);

 private:
  void Fill();

  int reservedScrewCount = 0;
};

}  // namespace Boltrix3D
