// ScrewHandler: where a tapped screw goes, and when the level is won or lost.

#include <algorithm>

#include "Ads/DebugLogger.h"
#include "Core/ActionManager.h"
#include "Core/SoundHandler.h"
#include "Core/Text/BoltrixTable.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Bucket/BucketHandler.h"
#include "Game/Screw/ScrewHandler.h"
#include "Game/Screw/ScrewTarget.h"

namespace Boltrix3D {

namespace {

// Decides where a tapped screw goes and when the level ends. StartPlacingScrew makes sure that
// nothing blocks the screw, then SendToBucket or MoveScrewToWaitingArea claims a hole and starts
// the flight through MoveAndPlaceScrew. DispatchWaitingScrews later takes waiting and parked
// screws out again, through ReleaseFromWaiting, when a box accepts their colour. A waiting hole
// has two flags, isContainScrew from the claim on and isScrewFinnalyPlaced from the landing on,
// and the level is lost only when both are set on every waiting hole.
void PlayTapParticle(const Object& screwObj) {
  Object* effect = screwObj.FirstChild();
  auto* particles = effect ? effect->Get<ParticleSystem>() : nullptr;
  if (!particles) return;
  effect->SetActive(true);
  effect->SetParent(nullptr);
  particles->Play();
  effect->Destroy(2);
}

HoleBlock& HoleOf(const Ref<Object>& hole) { return hole->Require<HoleBlock>(); }

}  // namespace

void ScrewHandler::OnEnable() {
  Listen(ActionManager::CheckScrewPlaceableInBucketAction, &ScrewHandler::CheckScrewColorInBuckets);
}

void ScrewHandler::StartPlacingScrew(Object& screwObj) {
  auto* screw = screwObj.Get<Screw>();
  if (!screw) return;
  PlayTapParticle(screwObj);
  // isBeingPlaced is tested first, so that a screw on its way is neither checked for blockers nor
  // shaken.
  if (screw->isBeingPlaced || !CheckScrewIsPlaceable(*screw)) return;

  Bucket* bucket = bucketHandlerRef->CheckScrewColorInBuckets(screw->screwColor);
  SoundHandler::Instance->TriggerVibrationPop();
  SoundHandler::Instance->PlaySound(SoundType::ScrewClick);
  if (bucket) return SendToBucket(*screw, *bucket);
  Trace("[ScrewHandler, Line Number: 146] Screw color not found in any bucket");
  MoveScrewToWaitingArea(*screw);
}

Object* ScrewHandler::BlockerOf(const Screw& screw) const {
  // ReleaseFromWaiting sets this flag, so a screw that has left the model once no longer counts as
  // blocked.
  if (screw.removeCastRayInUpside) return nullptr;
  const Object& screwObj = screw.object();
  const Object* ownPart = screw.targetPart ? &screw.targetPart->object() : nullptr;
  // The ray leaves along the shaft's axis and ignores the screw and the part it holds. Anything
  // else within rayDistance blocks it, except on the layers in raycastLayerMask.
  const auto hit = Raycast({screwObj.Position(), screwObj.Rotation() * ScrewAxis()},
                           {rayDistance, ~raycastLayerMask, {&screwObj, ownPart}});
  return hit ? &hit->collider->object() : nullptr;
}

bool ScrewHandler::CheckScrewIsPlaceable(Screw& screw) {
  const Object* blocker = BlockerOf(screw);
  if (!blocker) return true;
  DebugLogger::LogError("[ScrewHandler, Line Number: 195] Raycast hit something: {} For: {}", blocker->name,
                        screw.object().name);
  SoundHandler::Instance->PlaySound(SoundType::NotPlaceableScrew);
  SoundHandler::Instance->TriggerVibrationNope();
  MoveScrewToHitPosition(screw.object());
  return false;
}

void ScrewHandler::MoveScrewToHitPosition(Object& screwObj) {
  // The other tag keeps taps off the screw during the shake; the end of the sequence gives kTag
  // back.
  screwObj.tag = Screw::kClickedTag;
  // The steps are built before the shake begins, so LocalPosition here is the resting place to
  // which the last step returns. The whole takes 0.3 + 0.2 + 0.5 = 1 second.
  Tween::Sequence(screwObj)
      .Then(Tweens::ShakePosition(screwObj, {Vec3(shakeStrength), 30, 60}, 0.3f))
      .ThenWait(0.2f)
      .Then(Tweens::LocalMove(screwObj, screwObj.LocalPosition(), 0.5f).Eased(Ease::InQuad))
      .OnComplete([self = Ref(this), &screwObj] {
        screwObj.tag = Screw::kTag;
        self->Trace("[ScrewHandler] Screw returned to original position.");
      });
}

void ScrewHandler::MoveScrewToWaitingArea(Screw& screw) {
  const auto free = std::ranges::find_if(allWaitingAreaHoleBlocks,
                                         [](const Ref<Object>& hole) { return !HoleOf(hole).isContainScrew; });
  // Without a free hole the screw stays as it was and can be tapped again.
  if (free == allWaitingAreaHoleBlocks.end()) return;

  HoleBlock& hole = HoleOf(*free);
  // The hole is claimed before the flight starts, so the next tap finds a different one.
  hole.isContainScrew = true;
  screw.RemoveScrew();
  allWaitingAreaScrews.emplace_back(screw);
  Trace("[ScrewHandler, Line Number: 293] Waiting area screw count: {} Waiting area hole count: {}",
        allWaitingAreaScrews.size(), allWaitingAreaHoleBlocks.size());
  // The new screw is already counted: with 5 holes the warning comes as the 4th screw goes in.
  if (allWaitingAreaHoleBlocks.size() == allWaitingAreaScrews.size() + 1)
    BoltrixTable::ShowToast("Be_careful", "Be careful! Only one hole is left!");
  MoveAndPlaceScrew(hole, screw.object(), false, nullptr);
}

void ScrewHandler::SendToBucket(Screw& screw, Bucket& bucket) {
  // screwCount must already include this screw, so that a count of 1 gives index 0. At 0 the index
  // would fall before the first hole.
  HoleBlock& slot = *bucket.allThreeHoleBlocks[bucket.screwCount - 1];
  slot.isContainScrew = true;
  screw.RemoveScrew();
  bucket.allConnectedScrews.emplace_back(screw);
  MoveAndPlaceScrew(slot, screw.object(), true, bucket.allScrewParent.get());
}

void ScrewHandler::ReleaseFromWaiting(Screw& screw) {
  screw.removeCastRayInUpside = true;
  // A flight to the hole ends here, so that it never marks the freed hole as landed.
  screw.flight.Stop();
  screw.isBeingPlaced = false;
  // Emptying the reference keeps a later release from clearing a hole that by then belongs to
  // another screw. A parked screw has none, and nothing is freed.
  if (const Ref<HoleBlock> hole = std::exchange(screw.currentHoleBlock, nullptr))
    hole->isContainScrew = hole->isScrewFinnalyPlaced = false;
  std::erase(allWaitingAreaScrews, Ref(screw));
  if (std::erase(allMagnetHintScrews, Ref(screw)) > 0) ArrangeParkedScrews();
}

void ScrewHandler::CheckWaitingAreaScrewsForMatchingBuckets() {
  if (allWaitingAreaScrews.empty() && allMagnetHintScrews.empty()) return;
  // Only one dispatch runs at a time. Screws it has already sent are out of both lists, so the new
  // run cannot send them twice.
  dispatchRoutine_.Stop();
  dispatchRoutine_ = StartRoutine(DispatchWaitingScrews());
}

Routine ScrewHandler::DispatchWaitingScrews() {
  RefreshList();
  const std::array lists = {&allWaitingAreaScrews, &allMagnetHintScrews};
  for (const std::vector<Ref<Screw>>* list : lists)
    // The latest first; the list may have shrunk during a wait.
    for (std::size_t i = list->size(); i-- > 0;) {
      // Other code may shorten the list during the wait: if it falls from 5 to 2 after index 4,
      // indexes 3 and 2 give null and the search goes on at 1.
      const Ref<Screw> screw = i < list->size() ? (*list)[i] : nullptr;
      Bucket* bucket = screw ? bucketHandlerRef->CheckScrewColorInBuckets(screw->screwColor) : nullptr;
      if (!bucket) continue;
      // The release has to come first: it takes the screw out of the list and ends its old flight
      // before a new one is queued.
      ReleaseFromWaiting(*screw);
      SendToBucket(*screw, *bucket);
      co_await Wait::Seconds(screwMoveToTargetDuration / 2);
    }
}

void ScrewHandler::CheckLoseCondition() {
  const auto holdsLandedScrew = [](const Ref<Object>& hole) {
    return HoleOf(hole).isContainScrew && HoleOf(hole).isScrewFinnalyPlaced;
  };
  // A claimed hole whose screw is still in the air does not count, so the loss waits for the last
  // landing.
  if (!std::ranges::all_of(allWaitingAreaHoleBlocks, holdsLandedScrew)) return;
  DebugLogger::LogError("<color=red>Game Over - All waiting area hole blocks are filled.</color>");
  // The exchange lets the failure be raised once, however many landings follow.
  if (std::exchange(gameStatus, GameStatus::Lose) == GameStatus::Lose) return;
  SoundHandler::Instance->TriggerVibrationNope();
  ActionManager::LevelFailedAction.Raise();
}

void ScrewHandler::CheckWinCondition() {
  RefreshList();
  Trace("[ScrewHandler, Line Number: 651] Win Condition Reached: {}", allCurrentBlockScrews.size());
  if (allCurrentBlockScrews.empty() && std::exchange(gameStatus, GameStatus::Win) != GameStatus::Win)
    ActionManager::LevelCompleteAction.Raise();
}

void ScrewHandler::IncreaseScrewCountText() {
  if (currentUsedScrews >= totalScrews) return;
  // The count rises by a whole box at a time: with 12 screws and 3 to a box it shows 3/12, 6/12,
  // 9/12 and 12/12, and then stays.
  currentUsedScrews += kScrewsPerBox;
  screwCountText->SetText(fmt::format("{}/{}", currentUsedScrews, totalScrews));
  screwCountText->object().SetLocalScale(1.4f);
  Tweens::Scale(screwCountText->object(), 1, 0.3f).Eased(Ease::OutBack);
}

// Drops references to destroyed screws, so that callers may follow those that remain.
// CheckWinCondition depends on it too: the level is won once no screw of the model is left in its
// list.
void ScrewHandler::RefreshList() {
  for (auto* list :
       {&allCurrentBlockScrews, &allWaitingAreaScrews, &allCurrentBlockScrewsForShuffle, &allMagnetHintScrews})
    DropDestroyed(*list);
}

}  // namespace Boltrix3D
