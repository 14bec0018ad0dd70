// StoryLevelHandler: the waiting holes.

#include <algorithm>

#include "Core/ActionManager.h"
#include "Engine/Runtime/ScopeExit.h"
#include "Game/StoryLevel/StoryLevelHandler.h"
#include "Game/StoryLevel/StoryScrewFlight.h"
#include "Game/StoryLevel/StoryScrewHandler.h"
#include "Platform/Log.h"

namespace Boltrix3D {

namespace {

constexpr StoryScrewFlight kToHole{.unscrewSeconds = 0.4f,
                                   .seat = {0, 0, -0.5f},
                                   .seatAngles = {-90, 0, 0},
                                   .bounce = 0.09f,
                                   .bounceSeconds = 0.15f,
                                   .logTag = "[WaitingArea]"};

const StoryBucket* BoxFor(const Screw& screw) {
  return StoryScrewHandler::instance->FindMatchingBucketPublic(screw.screwColor);
}

}  // namespace

void StoryLevelHandler::MoveScrewToWaitingArea(Screw& screw) {
  const std::string& name = screw.object().name;
  if (screw.isBeingPlaced) return Log::Info("[WaitingArea] Screw {} is already being placed.", name);
  // A screw resting in a hole has its flag cleared, so the test above does not stop it. Without
  // this one, it could take a second hole.
  if (std::ranges::count(allWaitingAreaScrews, Ref(screw)) > 0)
    return Log::Info("[WaitingArea] Screw {} already in waiting area.", name);
  if (allWaitingAreaHoleBlocks.empty()) return Log::Error("[WaitingArea] allWaitingAreaHoleBlocks is EMPTY or NULL!");

  // An entry whose screw is gone no longer blocks its hole. This has to come before the search,
  // which looks only at whether a hole has an entry.
  std::erase_if(waitingHoleOccupancy, [](const auto& entry) { return !entry.second; });
  const auto hole = std::ranges::find_if(allWaitingAreaHoleBlocks, [this](const Ref<Object>& candidate) {
    return candidate && !waitingHoleOccupancy.contains(candidate.get());
  });
  if (hole == allWaitingAreaHoleBlocks.end()) {
    Log::Error("[WaitingArea] No free hole available - waiting area is FULL. Triggering Level Fail.");
    // The screw is left untouched with isBeingPlaced still false, by which the caller can tell
    // that it did not move.
    return ActionManager::OnStoryLevelFail.Raise();
  }

  // The hole, the list and the flag are all set before the flight starts. A second screw tapped
  // during the flight therefore finds this hole taken and goes to the next.
  waitingHoleOccupancy[hole->get()] = screw;
  allWaitingAreaScrews.emplace_back(screw);
  screw.isBeingPlaced = true;
  Log::Info("[WaitingArea] Reserved hole '{}' for '{}'. Occupied: {}/{}", (*hole)->name, name,
            waitingHoleOccupancy.size(), allWaitingAreaHoleBlocks.size());
  StartRoutine(MoveScrewToWaitingAreaRoutine(screw, *hole));
}

Routine StoryLevelHandler::MoveScrewToWaitingAreaRoutine(Ref<Screw> screw, Ref<Object> hole) {
  // By the time this returns, isBeingPlaced is false again. SendOn depends on that, as
  // TryPlaceScrewInBucket skips a screw that is still flagged.
  co_await FlyIntoHole(screw, hole);

  // Its box may have come while it flew.
  if (const StoryBucket* box = BoxFor(*screw); box && std::ranges::count(allWaitingAreaScrews, screw) > 0) {
    Log::Info("[WaitingArea] Immediate match found for '{}' -> '{}'. Pulling out of waiting area right away.",
              screw->object().name, box->object().name);
    // Gives the hole back before the count below. If this screw had filled the last of 5 holes,
    // the check then sees 4 of 5 and the level goes on.
    SendOn(*screw);
  }
  Log::Info("[WaitingArea] Fullness check: {}/{} holes occupied.", waitingHoleOccupancy.size(),
            allWaitingAreaHoleBlocks.size());
  // Tested only after a landing, so taking the last hole does not lose the level at once; the
  // screw first gets its chance of a box. The count includes holes whose screws are still flying.
  if (waitingHoleOccupancy.size() < allWaitingAreaHoleBlocks.size()) co_return;
  Log::Info("[WaitingArea] All holes occupied! Triggering Level Fail (Game Over).");
  ActionManager::OnStoryLevelFail.Raise();
}

Routine StoryLevelHandler::FlyIntoHole(Ref<Screw> screw, Ref<Object> hole) {
  const Ref<Object> screwObject = screw->object();
  // Copied, because the closing log may run after the screw or hole has gone. They are declared
  // before the guard, so they outlive it.
  const std::string name = screwObject->name, holeName = hole->name;
  bool arrived = false;
  // Runs however the routine's frame ends, so a flight that is cut short does not leave the screw
  // flagged and impossible to place.
  const ScopeExit settle([&] {
    if (screw) screw->isBeingPlaced = false;
    Log::Info("[WaitingArea] '{}' settled in hole '{}' (normally={}). isBeingPlaced=false now.", name, holeName,
              arrived ? "True" : "False");
  });
  co_await kToHole.Unscrew(screw);
  co_await kToHole.FlyTo(screwObject, hole);
  co_await kToHole.Land(screwObject);
  arrived = true;
}

void StoryLevelHandler::CheckWaitingAreaScrewsForNewBucket() {
  Log::Info("[WaitingArea] CheckWaitingAreaScrewsForNewBucket called. Current waiting count: {}",
            allWaitingAreaScrews.size());
  // Goes backwards by index because both branches that remove an entry shift only those behind it,
  // which have been visited. With A, B, C, D, removing C moves D to index 2, and the loop goes on
  // with B at 1.
  for (auto i = std::ssize(allWaitingAreaScrews) - 1; i >= 0; --i) {
    Screw* screw = allWaitingAreaScrews[i].get();
    if (!screw) {
      Log::Warning("[WaitingArea] Null screw found in waiting area list, removing.");
      allWaitingAreaScrews.erase(allWaitingAreaScrews.begin() + i);
    } else if (!StoryScrewHandler::CanAttemptPlacement(screw)) {
      // Nothing is lost by skipping it: MoveScrewToWaitingAreaRoutine looks for a box again when
      // the screw lands.
      Log::Info("[WaitingArea] Skipping '{}' - still mid-animation (isBeingPlaced=true). Will retry later.",
                screw->object().name);
    } else if (const StoryBucket* box = BoxFor(*screw)) {
      Log::Info("[WaitingArea] Match found: '{}' (color={}) -> bucket '{}'. Removing from waiting area.",
                screw->object().name, ColorName(screw->screwColor), box->object().name);
      SendOn(*screw);
    }
  }
}

void StoryLevelHandler::SendOn(Screw& screw) {
  // The list entry and the hole are cleared before the screw is placed. If placing finds no box
  // after all, the screw comes back to MoveScrewToWaitingArea, which would turn it away if it were
  // still listed.
  std::erase(allWaitingAreaScrews, Ref(screw));
  ReleaseWaitingHole(screw);
  StoryScrewHandler::instance->TryPlaceScrewInBucketPublic(screw);
}

void StoryLevelHandler::ReleaseWaitingHole(Screw& screw) {
  // The map is keyed by hole, so finding a screw's hole means looking through the entries.
  const auto entry =
      std::ranges::find_if(waitingHoleOccupancy, [&](const auto& taken) { return taken.second.get() == &screw; });
  if (entry == waitingHoleOccupancy.end())
    return Log::Warning("[WaitingArea] Tried to release a hole for '{}' but it wasn't found in occupancy map.",
                        screw.object().name);
  // Logged before the erase because it reads the entry, hence the - 1.
  Log::Info("[WaitingArea] Released hole '{}' (was holding '{}'). Occupied now: {}/{}", entry->first->name,
            screw.object().name, waitingHoleOccupancy.size() - 1, allWaitingAreaHoleBlocks.size());
  waitingHoleOccupancy.erase(entry);
}

}  // namespace Boltrix3D
