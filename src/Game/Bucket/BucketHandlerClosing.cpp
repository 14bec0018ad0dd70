// BucketHandler: closing a full box under its lid and bringing the next.

#include <algorithm>

#include "Core/SoundHandler.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Runtime/ScopeExit.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Bucket/BucketHandler.h"
#include "Game/Screw/ScrewHandler.h"

namespace Boltrix3D {

namespace {

// Seconds of a closing. A full box first waits for its last screw, which is still in flight; then the lid comes down,
// the box gives under it and shakes, and it rises away. With no box to come, the place stays empty a while longer
// before the win test may look at it.
constexpr float kFullBoxPause = 0.7f, kLidDrop = 0.2f, kSquash = 0.1f, kShake = 0.15f, kRise = 0.2f,
                kLastBoxTail = 0.5f;

}  // namespace

void BucketHandler::OnCreate() {
  for (int i = 0; i < _initialCloseBucketPoolSize; ++i) ReturnLid(Instantiate(lidTemplate));
}

Object& BucketHandler::TakeLid() {
  if (_closeBucketPool.empty()) return Instantiate(lidTemplate);
  Object& lid = *_closeBucketPool.front();
  _closeBucketPool.pop_front();
  lid.SetActive(true);
  return lid;
}

void BucketHandler::ReturnLid(Object& lid) {
  lid.SetActive(false);
  lid.SetParent(nullptr, false);
  _closeBucketPool.emplace_back(lid);
}

// A box is full from the moment its last slot is reserved, while that screw still flies.
void BucketHandler::CheckBucketIsFilled() {
  DropDestroyed(currentActiveBuckets);
  for (const Ref<Bucket>& bucket : currentActiveBuckets) {
    if (bucket->screwCount < kScrewsPerBox || std::ranges::count(_bucketsBeingRemoved, bucket) > 0) continue;
    _bucketsBeingRemoved.push_back(bucket);
    StartRoutine(RemoveBucketAndAddNewOne(bucket));
  }
}

Routine BucketHandler::RemoveBucketAndAddNewOne(Ref<Bucket> bucket) {
  ++bucketsDue_;
  const ScopeExit settled([this] { --bucketsDue_; });
  co_await Wait::Seconds(kFullBoxPause);
  if (!bucket) co_return;
  CloseAndLiftAway(*bucket);
  screwHandlerRef->IncreaseScrewCountText();
  // The next box comes in under the closed one as that starts to rise, so that the place never stands empty.
  co_await Wait::Seconds(kLidDrop + kSquash);
  if (!currentLevelAllBuckets.empty()) {
    SetBucketOnPosition(1);
    co_return;
  }
  // With none to come, the win test must not find the closed box's screws: it waits until they are gone.
  co_await Wait::Seconds(kLastBoxTail);
  while (bucket) co_await Wait::NextFrame();
  SetBucketOnPosition(1);
}

void BucketHandler::CloseAndLiftAway(Bucket& bucket) {
  Object& box = bucket.object();
  box.SetParent(nullptr);
  const Vec3 place = box.Position(), inFront = place - 2.0f * kForward;

  Object& lid = TakeLid();
  lid.SetParent(&box, false);
  lid.SetPosition(inFront + 4.0f * kUp);
  auto& lidPicture = lid.Require<SpriteRenderer>();
  lidPicture.sortingOrder = 1;
  lidPicture.sprite = GetCloseBucketFromColorEnum(bucket.bucketColor);

  Tween::Sequence(box)
      .Then(Tweens::Move(lid, inFront, kLidDrop).Eased(Ease::OutQuad))
      .ThenCall([] { SoundHandler::Instance->PlaySound(SoundType::BoxClose); })
      .Then(Tweens::Move(box, place - 0.2f * kUp, kSquash).Eased(Ease::InSine))
      .With(Tweens::ShakeScale(box, {{0.15f, 0.25f, 0.2f}, 20, 90}, kShake))
      .Then(Tweens::Move(box, place + 2.0f * kUp, kRise))
      // It ends just above the screen, and is by then too small to reach into it.
      .With(Tweens::Scale(box, 0.2f, kRise).Eased(Ease::InQuad))
      .OnComplete([self = Ref(this), closed = Ref(bucket), lid = Ref(lid)] {
        std::erase(self->currentActiveBuckets, closed);
        std::erase(self->_bucketsBeingRemoved, closed);
        self->ReturnLid(*lid);
        closed->object().DestroyNow();
        self->screwHandlerRef->RefreshList();
      });
}

}  // namespace Boltrix3D
