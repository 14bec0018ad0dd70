// ScrewHandler: telling taps and holds from drags.

#include "Core/PlayerData.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/PressHold.h"
#include "Engine/Physics/Queries.h"
#include "Engine/UI/HitArea.h"
#include "Game/Block/BlockRotationController.h"
#include "Game/Bucket/BucketHandler.h"
#include "Game/Layers.h"
#include "Game/Level/ModelBlueprint.h"
#include "Game/Screw/ScrewHandler.h"
#include "Game/Screw/ScrewTarget.h"

namespace Boltrix3D {

// Sorts each press into a tap, a drag or a hold. A press notes where it began and starts the hold
// routine, which turns the part under the pointer see-through; moving too far or rotating the
// model rules out a tap. On release the part gets its material back, and a pointer that stayed
// still passes the screw under it to StartPlacingScrew. The space key instead places a matching
// screw by itself.
void ScrewHandler::OnUpdate() {
  const bool takesInput = isLevelStarted_ && gameStatus != GameStatus::Lose && !PressHold::IsOn();
  if (takesInput && Input::KeyWentDown(Key::Space)) PlaceOneMatchingScrew();

  const Vec2 pointer = Input::PointerPosition();
  if (Input::PointerWentDown()) {
    _clickStartPos = pointer;
    // A press that starts on the interface is spent, even if that has gone by the time of the release.
    _hasMovedPastThreshold = !takesInput || InterfaceBlocksTapAt(pointer);
    if (IsPointerStill()) holdRoutine_ = StartRoutine(MakePartSeeThroughAfterHold());
  }
  // The flag stays set until the next press, so a finger that strays and returns to its start
  // still counts as dragging.
  if (glm::distance(pointer, _clickStartPos) > CLICK_THRESHOLD) _hasMovedPastThreshold = true;
  if (Input::PointerIsDown()) return;

  // These two stand before the tap test, so that a drag or a blocked release also ends the hold
  // and restores the part.
  holdRoutine_.Stop();
  RestoreSeeThroughPart();
  if (!Input::PointerWentUp() || !takesInput || InterfaceBlocksTapAt(pointer) || !IsPointerStill()) return;
  if (Screw* screw = ScrewAt(pointer)) StartPlacingScrew(screw->object());
}

// The tutorial's overlay has to let taps through, so on its level only pop-ups block them.
bool ScrewHandler::InterfaceBlocksTapAt(Vec2 screenPoint) {
  const HitArea* area = HitArea::At(screenPoint);
  return area && (PlayerData::CurrentLevel.Get() > 1 || area->BelongsToPopup());
}

bool ScrewHandler::IsPointerStill() const {
  return !_hasMovedPastThreshold && !blockRotationControllerRef->IsRotating();
}

Screw* ScrewHandler::ScrewAt(Vec2 screenPoint) const {
  const Object* hit = PickObject(screenPoint, ~raycastLayerMask);
  // Screws that are flying, parked or shaking carry kClickedTag and give null here, as does a hit
  // on anything else.
  return hit && hit->tag == Screw::kTag ? hit->Get<Screw>() : nullptr;
}

Vec2 ScrewHandler::ScreenPointOf(const Screw& screw) const {
  const Object& screwObj = screw.object();
  // The layer tells which camera shows the screw: HandOverToBoard sets kBoardScrew when it moves
  // one to the board's view.
  const Camera& camera = screwObj.layer == Layers::kBoardScrew ? *_camera : *blockRotationControllerRef->ModelCamera();
  return camera.WorldToScreen(screwObj.ToWorld(ScrewAxis() * (kScrewSink + kScrewHeadHeight)));
}

Routine ScrewHandler::MakePartSeeThroughAfterHold() {
  // A release stops the routine during this wait, but a drag does not, so stillness is tested
  // again afterwards.
  co_await Wait::Seconds(0.1f);
  const Object* hit = IsPointerStill() ? PickObject(Input::PointerPosition(), transparentEffectLayerMask) : nullptr;
  if (!hit || !hit->Get<ScrewTarget>()) co_return;
  // The earlier part must be restored first, or the exchange below would overwrite its saved
  // material.
  RestoreSeeThroughPart();
  clickedBlockRenderer = hit->Get<Renderer>();
  if (clickedBlockRenderer)
    clickedBlockMaterial_ = std::exchange(clickedBlockRenderer->material, transparentMaterialTemplate);
}

void ScrewHandler::RestoreSeeThroughPart() {
  // The exchange empties the reference, so calling this again, as OnUpdate does while nothing is
  // pressed, changes nothing.
  if (const Ref<Renderer> renderer = std::exchange(clickedBlockRenderer, nullptr))
    renderer->material = std::move(clickedBlockMaterial_);
}

// A developer's aid.
void ScrewHandler::PlaceOneMatchingScrew() {
  RefreshList();
  for (const Ref<Screw>& screw : allCurrentBlockScrews) {
    // Only a screw that is still on the model can be under a tap.
    if (!bucketHandlerRef->HasActiveBucketForColor(screw->screwColor) ||
        ScrewAt(ScreenPointOf(*screw)) != screw.get() || BlockerOf(*screw))
      continue;
    Log::Info("[TestHelper] Removing matching bucket screw: {} (Color: {})", screw->object().name,
              ColorName(screw->screwColor));
    return StartPlacingScrew(screw->object());
  }
  Log::Warning("[TestHelper] No removable screw found matching any currently active bucket color.");
}

}  // namespace Boltrix3D
