/*
 * Takes a snapshot of the puzzle in play: its status, boxes, holes and screws, with the window
 * point where each screw would be tapped. SightBoard picks the reader for a main or a story level,
 * and both fill the same BoardSighting, so callers need not know which kind is open. The two kinds
 * record a screw's progress differently, hence one PlaceOf for each.
 */
#include "driver/BoardProbe.h"

#include <algorithm>

#include "Engine/Runtime/Screen.h"
#include "Game/Bucket/BucketHandler.h"
#include "Game/Screw/ScrewHandler.h"
#include "Game/StoryLevel/StoryLevelHandler.h"
#include "Game/StoryLevel/StoryScrewHandler.h"

namespace Boltrix3D {

namespace {

// The first match wins, so a screw on its way counts as Flying even if it already has a hole or a
// box as parent.
ScrewPlace PlaceOf(Screw& screw, const ScrewHandler& level) {
  if (screw.isBeingPlaced) return ScrewPlace::Flying;
  if (screw.currentHoleBlock) return ScrewPlace::Hole;
  if (screw.object().GetInParents<Bucket>()) return ScrewPlace::Box;
  return std::ranges::count(level.allMagnetHintScrews, Ref(screw)) > 0 ? ScrewPlace::Parked : ScrewPlace::Model;
}

ScrewSighting Sight(Screw& screw, int id, const ScrewHandler& level) {
  // Whole pixels, so that what is reported is exactly what was tested.
  const Vec2 point = glm::round(level.ScreenPointOf(screw));
  ScrewSighting sighting{id, screw.screwColor, PlaceOf(screw, level), Screen::ToWindow(point)};
  // Visibility and blocking are worked out only for screws still on the model; elsewhere both stay
  // false.
  if (sighting.place != ScrewPlace::Model) return sighting;
  // The hit test has to return this very screw, so one hidden behind another is not visible.
  sighting.visible = Screen::SafeArea().Contains(point) && !ScrewHandler::InterfaceBlocksTapAt(point) &&
                     level.ScrewAt(point) == &screw;
  sighting.blocked = level.BlockerOf(screw) != nullptr;
  return sighting;
}

BoardSighting SightMainLevel(const ScrewHandler& level) {
  BoardSighting board{level.gameStatus};
  for (const Ref<Bucket>& box : level.bucketHandlerRef->currentActiveBuckets)
    if (box) board.boxes.push_back({box->bucketColor, box->FreeSlots()});
  for (const Ref<Object>& hole : level.allWaitingAreaHoleBlocks) {
    ++board.holes;
    board.takenHoles += hole->Require<HoleBlock>().isContainScrew;
  }
  if (!level.middleModelHandlerRef) return board;
  const std::vector<Ref<Screw>>& screws = level.middleModelHandlerRef->AllScrews;
  // Empty entries are skipped without renumbering: if entry 1 is gone, the ids are 0 and 2, and an
  // id keeps meaning the index in AllScrews.
  for (int id = 0; id < std::ssize(screws); ++id)
    if (screws[id]) board.screws.push_back(Sight(*screws[id], id, level));
  return board;
}

// A story screw keeps its mark of being placed once it is in a box.
ScrewPlace PlaceOf(Screw& screw, const StoryLevelHandler& level) {
  // A box as parent is not enough: until the box lists the screw as connected, the later tests
  // decide.
  const auto* box = screw.object().GetInParents<StoryBucket>();
  if (box && std::ranges::count(box->connectedScrews, Ref(screw)) > 0) return ScrewPlace::Box;
  if (screw.isBeingPlaced) return ScrewPlace::Flying;
  return std::ranges::count(level.allWaitingAreaScrews, Ref(screw)) > 0 ? ScrewPlace::Hole : ScrewPlace::Model;
}

BoardSighting SightStoryLevel(const StoryLevelHandler& level, const StoryScrewHandler& scene) {
  // Indexed by the number of the story status, so the order has to follow that enum.
  constexpr GameStatus kStatuses[] = {GameStatus::Playing, GameStatus::Win, GameStatus::Lose};
  BoardSighting board{kStatuses[static_cast<int>(level.status)]};
  const StoryLevelBucketSpawner& spawner = *scene.bucketSpawnerRef;
  for (const Ref<StoryBucket>& box : spawner.SpawnedBuckets)
    if (box->object().IsActive())
      board.boxes.push_back({box->bucketColor, box->requiredScrewCount - spawner.ReservedSlots(*box)});
  board.holes = static_cast<int>(level.allWaitingAreaHoleBlocks.size());
  board.takenHoles = static_cast<int>(level.waitingHoleOccupancy.size());
  for (int id = 0; id < std::ssize(level.middleModelHandler->AllScrews); ++id) {
    Screw* screw = level.middleModelHandler->AllScrews[id].get();
    if (!screw) continue;
    const Vec2 point = scene._camera->WorldToScreen(screw->object().Position());
    // Leaves out the last field, so a story screw is never reported as blocked.
    board.screws.push_back({id, screw->screwColor, PlaceOf(*screw, level), Screen::ToWindow(point),
                            Screen::SafeArea().Contains(point) && scene.ScrewAt(point) == screw});
  }
  return board;
}

}  // namespace

// Boxes and screws have separate colour enums, so the colours are matched by name.
bool BoardSighting::HasRoomFor(ScrewColor color) const {
  return std::ranges::any_of(
      boxes, [&](const BoxSighting& box) { return box.free > 0 && ColorName(box.color) == ColorName(color); });
}

std::optional<BoardSighting> SightBoard() {
  if (ScrewHandler::Instance) return SightMainLevel(*ScrewHandler::Instance);
  if (StoryLevelHandler::Instance) return SightStoryLevel(*StoryLevelHandler::Instance, *StoryScrewHandler::instance);
  return std::nullopt;
}

std::string_view NameOf(GameStatus status) {
  return status == GameStatus::Win ? "Win" : status == GameStatus::Lose ? "Lose" : "Playing";
}

std::string_view NameOf(ScrewPlace place) {
  // In the order of ScrewPlace, whose value is the index; a new place needs its name at the same
  // position.
  constexpr std::string_view kNames[] = {"model", "flying", "hole", "box", "parked"};
  return kNames[static_cast<int>(place)];
}

}  // namespace Boltrix3D
