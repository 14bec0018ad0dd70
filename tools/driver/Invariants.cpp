/*
 * Checks the state of the running game and throws BrokenInvariant at the first rule that fails.
 * Rules that must hold at once come first: no escaped error, no negative stock, and a Census for
 * the level that is present, which matches screws with places and box slots. States that may pass
 * come last: SightDeadEnds lists them with their limits, and CheckWayOn times them. Their start
 * times live in stuckSince_, so one Invariants object has to serve the whole run.
 */
#include "driver/Invariants.h"

#include <algorithm>

#include "Ads/House/HouseAdStage.h"
#include "Core/PlayerData.h"
#include "Engine/Runtime/Errors.h"
#include "Engine/Runtime/Time.h"
#include "Game/Block/BlockRotationController.h"
#include "Game/Bucket/BucketHandler.h"
#include "Game/Screw/ScrewHandler.h"
#include "Game/StoryLevel/StoryLevelBucketSpawner.h"
#include "Game/StoryLevel/StoryLevelHandler.h"
#include "driver/BoardProbe.h"
#include "driver/InterfaceProbe.h"

namespace Boltrix3D {

namespace {

// The message is formatted only on failure, but its arguments are evaluated on every call, so they
// must be valid even when the rule holds.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> format, Args&&... args) {
  if (!holds) throw BrokenInvariant(fmt::format(format, std::forward<Args>(args)...));
}

void CheckStocks() {
  for (const IntPreference& stock :
       {PlayerData::CurrentPlayerCoins, PlayerData::PiggyBankCoins, PlayerData::CurrentAddHoleHints,
        PlayerData::CurrentMagnetHints, PlayerData::CurrentAddBucketHints, PlayerData::CurrentHammerHints})
    Require(stock.Get() >= 0, "{} is {}", stock.key, stock.Get());
}

// Counts the places that claim each screw, and the screws of each colour against the slots that are left for them.
class Census {
 public:
  // A screw listed twice, in one list or in two, reaches a count of 2, which Check rejects. A null
  // entry is counted under the null key, which Check never looks up.
  void AddPlace(const std::vector<Ref<Screw>>& screws) {
    for (const Ref<Screw>& screw : screws) ++places_[screw.get()];
  }
  // Adds all the slots of the box, filled or not, because Check takes one off for every screw,
  // boxed or not.
  void AddBox(BucketColor color, const std::vector<Ref<Screw>>& screws) {
    spareSlots_[ColorName(color)] += kScrewsPerBox;
    AddPlace(screws);
  }

  // With fewestPlaces at 1 a screw must be in exactly one place; with 0 it may also be in none.
  // The spare slots are used up here, so a census can be checked only once.
  void Check(const MiddleModelHandler& model, int fewestPlaces) {
    for (const Ref<Screw>& screw : model.AllScrews) {
      if (!screw) continue;
      const int places = places_[screw.get()];
      Require(places >= fewestPlaces && places <= 1, "{} is in {} places", screw->object().name, places);
      // A colour without a box starts at 0 here and drops to -1, so its screws fail the check
      // below too.
      --spareSlots_[ColorName(screw->screwColor)];
    }
    for (const auto& [color, spare] : spareSlots_)
      Require(spare == 0, "{} has {} more slots than screws", color, spare);
  }

 private:
  std::map<const Screw*, int> places_;
  std::map<std::string_view, int> spareSlots_;
};

void CheckScrews(const ScrewHandler& level) {
  if (level.loadingPanel->IsActive()) return;
  Census census;
  for (const auto* place :
       {&level.allCurrentBlockScrewsForShuffle, &level.allWaitingAreaScrews, &level.allMagnetHintScrews})
    census.AddPlace(*place);
  const BucketHandler& boxes = *level.bucketHandlerRef;
  // Open boxes and those still to come both count, since the slots must balance all the screws of
  // the model.
  for (const auto* list : {&boxes.currentActiveBuckets, &boxes.currentLevelAllBuckets})
    for (const Ref<Bucket>& box : *list) census.AddBox(box->bucketColor, box->allConnectedScrews);
  census.Check(*level.middleModelHandlerRef, 1);

  // The holes' own flags and the list of waiting screws are separate records, and must agree in
  // number.
  const auto taken = std::ranges::count_if(level.allWaitingAreaHoleBlocks, [](const Ref<Object>& hole) {
    return hole->Require<HoleBlock>().isContainScrew;
  });
  Require(taken == std::ssize(level.allWaitingAreaScrews), "{} screws wait in {} holes",
          level.allWaitingAreaScrews.size(), taken);
}

// A story level keeps no list of the screws that are on its planks or on their way to a box.
void CheckScrews(const StoryLevelHandler& level) {
  const std::vector<Ref<StoryBucket>>& boxes = StoryLevelBucketSpawner::Instance->SpawnedBuckets;
  // Before the first box is spawned, each colour would seem to lack slots.
  if (boxes.empty()) return;
  Census census;
  census.AddPlace(level.allWaitingAreaScrews);
  for (const Ref<StoryBucket>& box : boxes) census.AddBox(box->bucketColor, box->connectedScrews);
  census.Check(*level.middleModelHandler, 0);
  Require(level.waitingHoleOccupancy.size() == level.allWaitingAreaScrews.size(), "{} screws wait in {} holes",
          level.allWaitingAreaScrews.size(), level.waitingHoleOccupancy.size());
}

// A state that may pass, but not last.
struct DeadEnd {
  // Also the key under which CheckWayOn times the state, so it must stay the same from look to
  // look and differ between states.
  std::string description;
  bool isThere;
  // The longest unbroken stay; reaching it already fails.
  double seconds;
};

std::vector<DeadEnd> SightDeadEnds() {
  const std::vector<ButtonSighting> buttons = PressableButtons();
  const auto canPress = [&](std::string_view name) { return std::ranges::count(buttons, name, &ButtonSighting::name); };
  const bool isAdUp = HouseAdStage::Instance && HouseAdStage::Instance->ShownCard();
  // Entries are listed whether or not they hold now, and CheckWayOn skips those that do not. A
  // house ad or a pause panel that can be closed excuses a changed time scale.
  std::vector<DeadEnd> deadEnds = {
      {"nothing can be pressed", buttons.empty(), 12},
      {"time stands still", Time::Scale() != 1 && !isAdUp && !canPress("OnClick_PauseBtnClose"), 3}};

  // No panel covers a level whose pause button is within reach.
  const std::optional<BoardSighting> board = canPress("OnClick_PauseBtn") ? SightBoard() : std::nullopt;
  if (!board) return deadEnds;
  const bool isOnModel = std::ranges::count(board->screws, ScrewPlace::Model, &ScrewSighting::place) > 0;
  deadEnds.push_back({"the level is over, and no panel says so", board->status != GameStatus::Playing, 4});
  deadEnds.push_back({"every hole is taken, and the level goes on", board->takenHoles == board->holes, 4});
  deadEnds.push_back({"no screw is left to take, and the level goes on", !isOnModel, 15});
  for (const ScrewSighting& screw : board->screws) {
    // Waiting is a fault only while a box has room for the colour: when such a box opens, the
    // screw has 3 seconds to leave its hole.
    const bool waits = screw.place == ScrewPlace::Hole || screw.place == ScrewPlace::Parked;
    deadEnds.push_back({fmt::format("screw {} hangs in the air", screw.id), screw.place == ScrewPlace::Flying, 5});
    deadEnds.push_back(
        {fmt::format("screw {} waits beside its box", screw.id), waits && board->HasRoomFor(screw.color), 3});
  }
  if (const ScrewHandler* level = ScrewHandler::Instance.get()) {
    deadEnds.push_back({"the model cannot be turned", !level->blockRotationControllerRef->ableToRotate, 10});
    for (const Ref<Screw>& screw : level->allCurrentBlockScrewsForShuffle)
      deadEnds.push_back({screw->object().name + " takes no taps", screw->object().tag != Screw::kTag, 15});
  }
  return deadEnds;
}

}  // namespace

void Invariants::Check() {
  constexpr int kFramesPerLook = 10;
  if (!Errors::Escaped().empty()) throw BrokenInvariant("an error escaped: " + Errors::Escaped().front());
  CheckStocks();
  if (ScrewHandler::Instance) CheckScrews(*ScrewHandler::Instance);
  if (StoryLevelHandler::Instance) CheckScrews(*StoryLevelHandler::Instance);
  // A state that begins at frame 21 is first seen at frame 30 and timed from there; one that comes
  // and goes between two looks is missed.
  if (Time::Frame() % kFramesPerLook == 0) CheckWayOn();
}

void Invariants::CheckWayOn() {
  // The map is emptied and only the states still present are put back, so one that ends for a
  // single look starts again from zero.
  const auto before = std::exchange(stuckSince_, {});
  for (const auto& [description, isThere, seconds] : SightDeadEnds()) {
    if (!isThere) continue;
    // If nothing could be pressed at 100 s and at each look since, the start stays 100, and the
    // look at 112 s throws, as 12 is not below 12.
    const double since = before.contains(description) ? before.at(description) : Time::RealNow();
    Require(Time::RealNow() - since < seconds, "for {} s, {}", seconds, description);
    stuckSince_.emplace(description, since);
  }
}

}  // namespace Boltrix3D
