// ScrewHandler: a screw's way to its slot. It unscrews, flies over, and settles in.

#include "Core/SoundHandler.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tween/Tween.h"
#include "Game/Block/BlockRotationController.h"
#include "Game/Layers.h"
#include "Game/Screw/ScrewHandler.h"

namespace Boltrix3D {

namespace {

// Carries claimed screws to their holes, each in a routine of its own. MoveAndPlaceScrew queues a
// request, and ProcessPlacementQueue starts the flights in order, screwStaggerDelay apart, so
// several may be in the air at once. FlyScrew pops the screw out, hands it from the model's camera
// to the board's, then moves and settles it; EndFlight clears isBeingPlaced and, for a waiting
// hole, checks for a loss. The hole must be claimed beforehand, since isContainScrew is not set
// here.
constexpr float kPopOutDistance = 0.5f, kPopOutTurn = 720, kPauseAfterPopOut = 0.04f;
// From the slot's place point.
constexpr Vec3 kHoverOffset{0, 0.2f, -0.8f}, kSeatOffset{0, 0, -0.3f};

// One stretch of a flight, on game time.
class Phase {
 public:
  Phase(float seconds, Ease ease) : seconds_(seconds), ease_(ease) {}

  // A phase of zero seconds is over before its first frame. The loops ask this before Advance,
  // which therefore never divides by zero.
  bool IsOver() const { return elapsed_ >= seconds_; }
  // The eased progress after this frame.
  float Advance() { return Evaluate(ease_, (elapsed_ += Time::Delta()) / seconds_); }

 private:
  float seconds_;
  Ease ease_;
  float elapsed_ = 0;
};

}  // namespace

void ScrewHandler::MoveAndPlaceScrew(HoleBlock& holeBlock, Object& screwObj, bool isScrewAvailableInBucket,
                                     Object* screwObjParent) {
  auto& screw = screwObj.Require<Screw>();
  // ScrewAt accepts only kTag, so from here on a tap no longer finds this screw.
  screwObj.tag = Screw::kClickedTag;
  if (screwObj.layer == Layers::kModel) screwObj.layer = Layers::kScrew;
  screw.isBeingPlaced = true;
  std::erase(allCurrentBlockScrewsForShuffle, Ref(screw));
  _screwPlacementQueue.push_back({holeBlock, screwObj, isScrewAvailableInBucket, screwObjParent});
  // A routine that is already running picks up new requests after its wait. A second one would
  // break the spacing between flights.
  if (!_isProcessingQueue) StartRoutine(ProcessPlacementQueue());
}

Routine ScrewHandler::ProcessPlacementQueue() {
  _isProcessingQueue = true;
  while (!_screwPlacementQueue.empty()) {
    const ScrewPlacementRequest request = _screwPlacementQueue.front();
    _screwPlacementQueue.pop_front();
    // The screw or the hole may be destroyed while the request waits, and the request is then
    // dropped. The stored flight is what ReleaseFromWaiting stops.
    if (request.screwObj && request.holeBlock)
      request.screwObj->Require<Screw>().flight = StartRoutine(FlyScrew(request));
    if (!_screwPlacementQueue.empty()) co_await Wait::Seconds(screwStaggerDelay);
  }
  _isProcessingQueue = false;
}

Routine ScrewHandler::FlyScrew(ScrewPlacementRequest request) {
  const Ref<Object> screw = request.screwObj;
  if (request.isScrewAvailableInBucket && request.screwObjParent) {
    screw->SetParent(request.screwObjParent.get());
  } else {
    screw->SetParent(&request.holeBlock->object());
    // Only a screw bound for the waiting row remembers its hole, which ReleaseFromWaiting later
    // frees through this reference.
    screw->Require<Screw>().currentHoleBlock = request.holeBlock;
  }
  Tween::KillAll(*screw);
  screw->Require<Screw>().ShowShaft();

  // The place point is read anew each frame: the waiting row shifts when it gains a hole.
  const Ref<Object> target = request.holeBlock->screwPlacePoint;
  const Vec3 axis = ScrewAxis(), start = screw->Position();
  const Quat startRotation = screw->Rotation(), finalRotation = SeatedRotation();

  for (Phase popOut(screwPopOutDuration, Ease::OutQuad); screw && !popOut.IsOver();) {
    const float t = popOut.Advance();
    // The axis is turned by the starting rotation, so the screw backs out along its own shaft: at
    // t = 0.5 it is 0.25 out and has made half of its turn.
    screw->SetPosition(start + startRotation * axis * kPopOutDistance * t);
    screw->SetRotation(startRotation * TurnAbout(axis, kPopOutTurn * t));
    co_await Wait::NextFrame();
  }
  if (screw) co_await Wait::Seconds(kPauseAfterPopOut);
  // This comes before the start of the next stretch is read, because it changes both position and
  // scale.
  if (screw) HandOverToBoard(*screw);

  const Vec3 out = screw ? screw->Position() : start, zoomedScale = screw ? screw->LocalScale() : Vec3(1);
  for (Phase move(screwMoveToTargetDuration, Ease::OutCubic); screw && !move.IsOver();) {
    const float t = move.Advance();
    screw->SetPosition(glm::mix(out, target->Position() + kHoverOffset, t));
    screw->SetRotation(glm::slerp(startRotation, finalRotation, t));
    screw->SetLocalScale(glm::mix(zoomedScale, Vec3(1), t));
    co_await Wait::NextFrame();
  }
  for (Phase settle(screwSettleDuration, Ease::OutQuad); screw && !settle.IsOver();) {
    screw->SetPosition(target->Position() + glm::mix(kHoverOffset, kSeatOffset, settle.Advance()));
    co_await Wait::NextFrame();
  }
  EndFlight(request);
}

void ScrewHandler::EndFlight(const ScrewPlacementRequest& request) {
  if (request.screwObj) {
    request.screwObj->Require<Screw>().isBeingPlaced = false;
    SoundHandler::Instance->PlaySound(SoundType::ScrewLand);
  }
  // The landed flag is set first because CheckLoseCondition reads it. The search for boxes comes
  // last because it can free holes, and a full row would then go unnoticed.
  if (!request.isScrewAvailableInBucket && request.holeBlock) {
    request.holeBlock->isScrewFinnalyPlaced = true;
    CheckLoseCondition();
    CheckWaitingAreaScrewsForMatchingBuckets();
  }
  Trace("[ScrewPlaceHandler] Screw placed successfully via smooth Lerp animation.");
}

void ScrewHandler::HandOverToBoard(Object& screwObj) const {
  // The exchange sets the layer and returns the old one, so a screw already on the board is not
  // moved and scaled a second time.
  if (std::exchange(screwObj.layer, Layers::kBoardScrew) == Layers::kBoardScrew) return;
  const Camera& modelCamera = *blockRotationControllerRef->ModelCamera();
  const Vec3 position = screwObj.Position();
  screwObj.SetPosition({_camera->VisibleArea().At(modelCamera.WorldToViewport(position)), position.z});
  // The ratio of the visible heights keeps the size on screen: a board view 10 high and a model
  // view 5 high double the scale.
  screwObj.SetLocalScale(screwObj.LocalScale() * _camera->VisibleArea().Size().y / modelCamera.VisibleArea().Size().y);
}

}  // namespace Boltrix3D
