/*
 * Judges one story level and gathers what is wrong with it as sentences. Review first inspects the
 * level as it stands: its framing at each screen size, then its screws and planks, then its
 * record. Only a level without faults so far is played, once to win and once left alone, and the
 * two times are compared. The checks share one list of faults and add to it rather than stop at
 * the first.
 */
#include "content/story/StoryChecker.h"

#include <fmt/core.h>

#include "Engine/Runtime/Errors.h"
#include "Engine/Runtime/Screen.h"
#include "Game/Level/ModelBlueprint.h"
#include "Game/StoryLevel/StoryScrewHandler.h"
#include "StoryLevels/Camera/Bounds.h"
#include "driver/InterfaceProbe.h"

namespace Boltrix3D::Content {

namespace {

using Faults = std::vector<std::string>;

constexpr int kFewestScrews = 12, kMostStoryScrews = 36;
constexpr float kClosestScrews = 92;  // canvas units; a fingertip has to tell them apart
// The share of the time until the catch that a solution has to leave unused.
constexpr double kShareToSpare = 0.25;
constexpr PixelSize kScreens[] = {{540, 1260}, {720, 960}, {540, 960}};

// Scaled from world to canvas units, so that distances compare directly with kClosestScrews.
Vec2 PlaceOf(const Screw& screw) { return Vec2(screw.object().Position()) * Screen::kUnitsPerWorldUnit; }

std::string NameOf(const Screw& screw) {
  return fmt::format("the screw at [{:.0f}, {:.0f}]", PlaceOf(screw).x, PlaceOf(screw).y);
}

int CheckRecord(StoryLevelHandler& level, Faults& faults) {
  // A copy, because generating the screw data works on the level's own record, and the count is
  // read back from there to compare with what was written.
  const StoryLevelData written = level.storyLevelData;
  level.DifficultyColorCount = static_cast<int>(written.boxPairs.size());
  level.GenerateScrewData();
  const int screws = level.storyLevelData.totalScrews;
  if (screws != written.totalScrews)
    faults.push_back(fmt::format("it has {} screws, but boxes for {}", screws, written.totalScrews));
  if (screws < kFewestScrews || screws > kMostStoryScrews)
    faults.push_back(fmt::format("it needs {} to {} screws", kFewestScrews, kMostStoryScrews));
  for (const StoryBoxPair& pair : written.boxPairs)
    if (!ScrewColorFromName(pair.color)) faults.push_back(pair.color + " is no screw colour");
  return screws;
}

void CheckScrews(const StoryLevelHandler& level, Faults& faults) {
  const std::vector<Ref<Screw>>& screws = level.middleModelHandler->AllScrews;
  for (auto screw = screws.begin(); screw != screws.end(); ++screw) {
    if ((*screw)->attachedRigidbodies.empty()) faults.push_back(NameOf(**screw) + " holds no plank");
    // Stops short of the current screw, so a pair is compared once and no screw with itself: for
    // three screws, 1-0, 2-0 and 2-1.
    for (auto other = screws.begin(); other != screw; ++other)
      if (glm::distance(PlaceOf(**screw), PlaceOf(**other)) < kClosestScrews)
        faults.push_back(NameOf(**screw) + " is too close to " + NameOf(**other));
  }
  for (const Ref<PlankController>& plank : level.AllPlankControllers)
    if (plank->ScrewList.size() < 2) faults.push_back(plank->object().name + " needs two screws");
}

// Nothing that the player taps or reads may be cut off or covered.
void CheckFraming(const StoryLevelHandler& level, Faults& faults) {
  const Camera& camera = *StoryScrewHandler::instance->_camera;
  // World rectangles that later items must not overlap. An item joins the list only after its own
  // check, or it would count as covered by itself. Screws are checked but never added, so their
  // distance from each other is left to CheckScrews.
  std::vector<Rect> taken;
  for (const ButtonSighting& button : PressableButtons()) {
    const Rect onScreen = Rect::Around(Screen::FromWindow(button.centre), button.size);
    taken.push_back({camera.ScreenToWorld(onScreen.min), camera.ScreenToWorld(onScreen.max)});
  }
  const auto check = [&](Rect bounds, const std::string& name) {
    const bool covered = std::ranges::any_of(taken, [&](Rect other) { return other.Overlaps(bounds); });
    // The intersection equals the bounds only if they lie wholly in view.
    if (covered || camera.VisibleArea().Intersection(bounds) != bounds)
      faults.push_back(
          fmt::format("at {}x{}, {} is {}", Screen::Width(), Screen::Height(), name, covered ? "covered" : "cut off"));
    return bounds;
  };
  taken.push_back(check(UnionOf(*level.BucketSpawn, ShownBounds).value_or(Rect()), "the row of boxes"));
  for (const Ref<Object>& hole : level.allWaitingAreaHoleBlocks)
    taken.push_back(check(RendererBounds(*hole->Parent()).value(), hole->name));
  for (const Ref<Screw>& screw : level.middleModelHandler->AllScrews)
    check(Rect::Around(screw->object().Position(), Vec2(2 * kScrewHeadRadius)), NameOf(*screw));
}

}  // namespace

StoryReview Review(Rehearsal& rehearsal) {
  StoryReview review;
  Faults& faults = review.faults;
  for (const PixelSize screen : kScreens) {
    rehearsal.driver().application().Resize(screen);
    rehearsal.driver().Wait(0.1);
    CheckFraming(rehearsal.level(), faults);
  }
  CheckScrews(rehearsal.level(), faults);
  review.screws = CheckRecord(rehearsal.level(), faults);
  // A level with faults is not played, and both times stay 0.
  if (!faults.empty()) return review;

  const std::optional<double> solved = rehearsal.TimeToSolve(), caught = rehearsal.TimeToHazard();
  review.solveSeconds = solved.value_or(0);
  review.hazardSeconds = caught.value_or(0);
  if (!solved) faults.push_back("it is not won at one tap a second");
  if (!caught) faults.push_back("it is not lost when nobody plays");
  // If the character is caught after 40 s, the limit is 40 * 0.75 = 30 s: a solution in 30 s
  // passes, one in 31 s does not.
  if (solved && caught && *solved > *caught * (1 - kShareToSpare))
    faults.push_back("it leaves too little time to spare");
  faults.insert(faults.end(), Errors::Escaped().begin(), Errors::Escaped().end());
  return review;
}

}  // namespace Boltrix3D::Content
