/*
 * Counts screws twice: when a slot is handed out and when the screw lands. Only the landed count
 * closes the box, so a full box can still wait for screws on their way.
 */
#include "Game/StoryLevel/StoryBucket.h"

#include "Ads/DebugLogger.h"
#include "Core/SoundHandler.h"
#include "Engine/Tween/Tweens.h"
#include "Game/StoryLevel/StoryTags.h"

namespace Boltrix3D {

Object* StoryBucket::GetNextSlot() {
  if (IsFull()) {
    Log::Warning("⚠️ GetNextSlot called on a bucket with no free slots.");
    return nullptr;
  }
  const std::size_t index = reservedScrewCount++;
  // With fewer points than screws the last is shared: index 2 of two points becomes 1. Without
  // points the box itself is the target.
  return screwSlotPoints.empty() ? &object() : screwSlotPoints[std::min(index, screwSlotPoints.size() - 1)].get();
}

void StoryBucket::AddScrew(Screw& screw) {
  screw.object().layer = StoryLayer::kBoxedScrew;
  connectedScrews.emplace_back(screw);
  DebugLogger::LogError("Current Screw Count {}", ++currentScrewCount);
  if (currentScrewCount >= requiredScrewCount) Fill();
}

void StoryBucket::TweenToPosition(Vec3 localPosition, float seconds) {
  // Moving a filled box would kill the bounce, whose completion removes it.
  if (isFilled) return;
  Tween::KillAll(object());
  Tweens::LocalMove(object(), localPosition, seconds);
}

void StoryBucket::Fill() {
  isFilled = true;
  SoundHandler::Instance->PlaySound(SoundType::BoxClose);
  filled.Raise();
  Tween::KillAll(object());
  Tweens::PunchScale(object(), Vec3(0.15f), 0.3f, 4, 0.5f).OnComplete([this] {
    OnBucketDestroyed.Raise(*this);
    object().Destroy();
  });
}

}  // namespace Boltrix3D
