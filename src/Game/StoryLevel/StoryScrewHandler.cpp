/*
 * Loads the current story level, then turns each press into a move for the screw under the
 * pointer. A picked screw reserves a slot in the first box of its colour with room and flies
 * there, or is handed to StoryLevelHandler to wait in a hole. The screw's isBeingPlaced flag keeps
 * two moves from overlapping, and the spawner's reservations keep screws in the air from
 * overfilling a box. The same placing routine serves screws that come back from the waiting holes.
 */
#include "Game/StoryLevel/StoryScrewHandler.h"

#include <algorithm>

#include "Core/PlayerData.h"
#include "Core/SceneNames.h"
#include "Core/SoundHandler.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/PressHold.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Runtime/ScopeExit.h"
#include "Engine/Scene/Scenes.h"
#include "Game/StoryLevel/StoryLevelHandler.h"
#include "Game/StoryLevel/StoryScrewFlight.h"
#include "Platform/Log.h"

namespace Boltrix3D {

namespace {

constexpr float kPickRadius = 0.2f;
// No seat is given, so it stays at zero and the screw ends at the slot's own origin.
constexpr StoryScrewFlight kToBox{.unscrewSeconds = 0.25f,
                                  .seatAngles = {180, 0, 0},
                                  .bounce = 0.08f,
                                  .bounceSeconds = 0.18f,
                                  .logTag = "[ScrewPlace]"};

}  // namespace

void StoryScrewHandler::OnStart() {
  Host::SetTargetFrameRate(120);
  // A level set directly takes precedence over the player's progress.
  if (useLevelPrefab && levelPrefab) return PlaceLevel(levelPrefab);
  const int index = PlayerData::CurrentStoryLevel.Get();
  // Winning adds 1 to the stored index, so after the last level it points past the list: with 10
  // levels, index 10 leads to the main game scene.
  if (index < 0 || index >= std::ssize(storyLevelHandlers)) return Scenes::Load(SceneName::kGame);
  PlaceLevel(storyLevelHandlers[index]);
}

void StoryScrewHandler::PlaceLevel(const Template& level) {
  auto* handler = Instantiate(level, &object()).Get<StoryLevelHandler>();
  if (!handler) return Log::Warning("⚠️ StoryScrewHandler: levelPrefab has no StoryLevelHandler component.");
  // Both references are dereferenced unchecked: the spawner has to exist by now, and the level
  // prefab needs its middleModelHandler assigned.
  StoryLevelBucketSpawner::Instance->SetLevel(*handler->middleModelHandler, *handler);
}

void StoryScrewHandler::OnUpdate() {
  if (Input::PointerWentDown() && !PressHold::IsOn()) TryPickScrewUnderPointer(Input::PointerPosition());
}

Screw* StoryScrewHandler::ScrewAt(Vec2 screenPoint) const {
  // A press on an open panel must not reach the screws behind it.
  if (std::ranges::any_of(coveringPanels, [](const Ref<Object>& panel) { return panel->IsActive(); })) return nullptr;
  const Vec2 point = _camera->ScreenToWorld(screenPoint);
  // Compares x and y only, so depth does not affect which screw counts as nearest.
  const auto distance = [&](const Screw* screw) { return glm::distance(Vec2(screw->object().Position()), point); };
  Screw* nearest = nullptr;
  for (const Ref<Collider2D>& collider : Physics2D::OverlapCircle(point, kPickRadius, screwRaycastLayerMask))
    if (auto* screw = collider->object().Get<Screw>(); screw && (!nearest || distance(screw) < distance(nearest)))
      nearest = screw;
  return nearest;
}

void StoryScrewHandler::TryPickScrewUnderPointer(Vec2 screenPoint) {
  Screw* screw = ScrewAt(screenPoint);
  if (!screw) return;
  // The test below relies on this call having set isBeingPlaced before it returns. That works
  // because the routine matches, reserves and sets the flag ahead of its first wait.
  TryPlaceScrewInBucketPublic(*screw);
  // A screw that found no place stays where it is, and goes on holding its planks.
  if (!screw->isBeingPlaced) return;
  SoundHandler::Instance->PlaySound(SoundType::ScrewClick);
  SoundHandler::Instance->TriggerVibrationPop();
  if (StoryLevelHandler::Instance) StoryLevelHandler::Instance->NotifyScrewRemoved(*screw);
}

StoryBucket* StoryScrewHandler::FindMatchingBucket(ScrewColor color) const {
  // Follows the row's order, so of two boxes of one colour the earlier is promised full before the
  // later gets a screw. Colours are compared by name, since box and screw use different enums.
  for (const Ref<StoryBucket>& bucket : bucketSpawnerRef->SpawnedBuckets)
    if (bucketSpawnerRef->IsBucketAvailable(bucket.get()) && ColorName(bucket->bucketColor) == ColorName(color))
      return bucket.get();
  return nullptr;
}

void StoryScrewHandler::CheckWaitingAreaScrewsForNewBucket() const {
  if (StoryLevelHandler::Instance) StoryLevelHandler::Instance->CheckWaitingAreaScrewsForNewBucket();
}

Routine StoryScrewHandler::TryPlaceScrewInBucket(Ref<Screw> screw) {
  // The names are copied because later logs may run when the screw or box no longer exists.
  const std::string name = screw->object().name;
  if (screw->isBeingPlaced) {
    Log::Info("[ScrewPlace] '{}' is already mid-placement, skipping duplicate call.", name);
    co_return;
  }
  // Nothing runs between the match and the reservation, so a box that matches can always be reserved.
  const Ref<StoryBucket> target = FindMatchingBucket(screw->screwColor);
  if (!target || !bucketSpawnerRef->TryReserveSlot(target.get())) {
    Log::Info("[ScrewPlace] No matching AVAILABLE bucket for color {} (screw '{}'). Moving to waiting area.",
              ColorName(screw->screwColor), name);
    // Has to happen while isBeingPlaced is still false, as MoveScrewToWaitingArea refuses a
    // flagged screw and sets the flag itself.
    StoryLevelHandler::Instance->MoveScrewToWaitingArea(*screw);
    co_return;
  }

  const std::string boxName = target->object().name;
  screw->isBeingPlaced = true;
  Log::Info("[ScrewPlace] START '{}' -> bucket '{}' (reserved OK).", name, boxName);
  bool placed = false;
  // Undoes the reservation and the flag on every way out before `placed` is set, including a
  // missing slot or a routine ended in mid-flight. Otherwise the box would keep a promise that no
  // screw fulfils, and could not be filled.
  const ScopeExit giveUp([&] {
    if (placed) return;
    Log::Info(
        "[ScrewPlace] '{}' did NOT complete placement - releasing reservation on '{}' and resetting isBeingPlaced.",
        name, boxName);
    if (screw) screw->isBeingPlaced = false;
    // The box may be gone by now; ReleaseSlot accepts null.
    if (bucketSpawnerRef) bucketSpawnerRef->ReleaseSlot(target.get());
  });

  const Ref<Object> slot = target->GetNextSlot();
  if (!slot) {
    Log::Error("[ScrewPlace] ABORT: bucket '{}' returned a NULL slot for '{}'.", boxName, name);
    co_return;
  }
  const Ref<Object> screwObject = screw->object();
  Log::Info("[ScrewPlace] '{}' waiting for unscrew animation (0.25s)...", name);
  co_await kToBox.Unscrew(screw);
  Log::Info("[ScrewPlace] '{}' moving into slot...", name);
  co_await kToBox.FlyTo(screwObject, slot);
  Log::Info("[ScrewPlace] '{}' landing bounce...", name);
  co_await kToBox.Land(screwObject);

  target->AddScrew(*screw);
  // From here the reservation is kept, because it now stands for the landed screw. A box for 3
  // with 2 landed and 1 in the air counts 3 and takes no more.
  placed = true;
  Log::Info("[ScrewPlace] DONE '{}' added to '{}'.", name, boxName);
}

}  // namespace Boltrix3D
