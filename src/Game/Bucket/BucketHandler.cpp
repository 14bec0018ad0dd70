/*
 * Moves boxes from a hidden reserve onto the board and reserves their slots for screws.
 * SpawnBuckets fills the reserve, and from then on the opening, the closing of a full box and the
 * box hint all draw from it through PlaceRandomBucket, which moves a box to the active list. A
 * reservation raises the box's screwCount, and the one that fills the box starts its closing,
 * which later asks for a replacement. Once the reserve is empty, such a request runs the win test
 * instead.
 */
#include "Game/Bucket/BucketHandler.h"

#include <algorithm>

#include "Core/ActionManager.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Runtime/Random.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Screw/ScrewHandler.h"

namespace Boltrix3D {

namespace {

// Above the screen.
constexpr Vec3 kReservePosition{0, 10, 0};

// A colour without a name gets an empty sprite and is not used as an index.
Sprite SpriteOf(const std::array<Sprite, kColorCount>& sprites, BucketColor color) {
  return ColorName(color).empty() ? Sprite() : sprites[static_cast<int>(color)];
}

}  // namespace

Sprite BucketHandler::GetColorFromEnum(BucketColor color) const { return SpriteOf(bucketSprites, color); }

Sprite BucketHandler::GetCloseBucketFromColorEnum(BucketColor color) const {
  return SpriteOf(bucketCloseSprites, color);
}

void BucketHandler::SpawnBuckets(const std::vector<BoxPair>& boxPairs) {
  for (const auto [color, count] : boxPairs)
    for (int number = 1; number <= count; ++number) {
      Object& box = Instantiate(bucketTemplate, nullptr, kReservePosition);
      auto* bucket = box.Get<Bucket>();
      if (!bucket) continue;
      currentLevelAllBuckets.emplace_back(bucket);
      bucket->bucketColor = color;
      const std::string colorName =
          ColorName(color).empty() ? std::to_string(static_cast<int>(color)) : std::string(ColorName(color));
      box.name = fmt::format("Bucket_{}_{}", colorName, number);
      bucket->bucketModel->Require<SpriteRenderer>().sprite = GetColorFromEnum(color);
    }
  SetBucketOnPosition(2);
}

// The reserve is tested before each placement: with two asked for, one box left and a position
// free, the first pass places it and the second runs the win test. Without a free position the box
// stays in reserve.
void BucketHandler::SetBucketOnPosition(int count) {
  for (int i = 0; i < count; ++i) {
    if (currentLevelAllBuckets.empty()) return screwHandlerRef->CheckWinCondition();
    // An extra position still holding its tappable sprite has a child, so it is passed over here
    // and filled only by the hint.
    const auto free =
        std::ranges::find_if(allBucketPosition, [](const Ref<Object>& position) { return !position->FirstChild(); });
    if (free != allBucketPosition.end()) PlaceRandomBucket(**free);
  }
}

// The reserve must not be empty, which callers test first.
void BucketHandler::PlaceRandomBucket(Object& position) {
  // A copy, because the erase below would shift or end the element that a reference names.
  const Ref<Bucket> bucket = currentLevelAllBuckets[Random::Below(static_cast<int>(currentLevelAllBuckets.size()))];
  bucket->object().SetParent(&position);
  bucket->object().SetLocalPosition(Vec3(0));
  DropDestroyed(currentActiveBuckets);
  currentActiveBuckets.push_back(bucket);
  std::erase(currentLevelAllBuckets, bucket);

  // Only the picture pops up: screws may already be aiming for the slots.
  bucket->bucketModel->SetLocalScale(0);
  Tweens::Scale(*bucket->bucketModel, 1, 0.3f).Eased(Ease::OutBack);
  // Raised last, when the box is already in the active list, so a listener that searches for an
  // open box can find it.
  ActionManager::CheckScrewPlaceableInBucketAction.Raise(*bucket);
}

// Boxes are tried in placing order, and one that is closing is skipped. The two colour enums are
// compared by name.
Bucket* BucketHandler::FindOpenBucket(ScrewColor color) const {
  for (const Ref<Bucket>& bucket : currentActiveBuckets)
    if (bucket && std::ranges::count(_bucketsBeingRemoved, bucket) == 0 &&
        ColorName(bucket->bucketColor) == ColorName(color) && bucket->FreeSlots() > 0)
      return bucket.get();
  return nullptr;
}

Bucket* BucketHandler::CheckScrewColorInBuckets(ScrewColor color) {
  Bucket* bucket = FindOpenBucket(color);
  if (!bucket) return nullptr;
  // Counted before the check, so the reservation that takes the last slot starts the closing
  // within this call. The box returned is still usable, as the closing begins with a wait.
  ++bucket->screwCount;
  CheckBucketIsFilled();
  return bucket;
}

bool BucketHandler::AddBucket(int bucketIndex) {
  StartRoutine(SetHintBucketOnPosition(bucketIndex));
  // True says only that the routine was started, not that a box will arrive.
  return true;
}

Routine BucketHandler::SetHintBucketOnPosition(int bucketSpawnIndex) {
  if (currentLevelAllBuckets.empty()) {
    screwHandlerRef->CheckWinCondition();
    co_return;
  }
  if (bucketSpawnIndex < 1 || bucketSpawnIndex > std::ssize(allBucketPosition)) co_return;

  const Ref<Object> position = allBucketPosition[bucketSpawnIndex - 1];
  if (position->FirstChild() && position->FirstChild()->tag == kAddBucketTag) co_await ApplyBucketEffect(position);
  // Tested again because a closing may have drawn the last box during the burst's wait.
  if (!currentLevelAllBuckets.empty()) PlaceRandomBucket(*position);
}

Routine BucketHandler::ApplyBucketEffect(Ref<Object> position) {
  const Ref<Object> addSprite = position->FirstChild();
  addSprite->Require<SpriteRenderer>().SetEnabled(false);
  if (auto* burst = addSprite->GetInChildren<ParticleSystem>()) burst->Play();
  // Claims a box for the length of the burst. With one box in reserve, HasSpareBucket then
  // compares 1 > 1 and turns down a further hint.
  ++bucketsDue_;
  co_await Wait::Seconds(1);
  --bucketsDue_;
  if (addSprite) addSprite->DestroyNow();
}

}  // namespace Boltrix3D
