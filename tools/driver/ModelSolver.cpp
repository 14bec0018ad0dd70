#include "driver/ModelSolver.h"

#include <algorithm>

#include "Engine/Runtime/Screen.h"
#include "Game/Block/BlockRotationController.h"
#include "Game/Bucket/BucketHandler.h"
#include "Game/Screw/ScrewHandler.h"
#include "Game/Screw/ScrewTarget.h"
#include "driver/InterfaceProbe.h"
#include "driver/TutorialSolver.h"

namespace Boltrix3D {

namespace {

constexpr int kMostFruitlessRounds = 12;

ScrewHandler& Level() { return *ScrewHandler::Instance; }
BlockRotationController& Rotation() { return *Level().blockRotationControllerRef; }
Object& Model() { return *Rotation().currentRotationBlock; }
Screw& ScrewOf(int id) { return *Level().middleModelHandlerRef->AllScrews[id]; }

bool CanTake(const ScrewSighting& screw) { return screw.visible && !screw.blocked; }

}  // namespace

GameStatus ModelSolver::Play() {
  if (!driver_.WaitUntil(SceneTakesInput) || !Rotation().currentRotationBlock)
    throw std::runtime_error("the level has not started");
  FollowTutorial(driver_);
  int fruitless = 0;
  for (Look(); board_.status == GameStatus::Playing; Look()) {
    // Swinging parts hide screws from some sides only, so each fruitless round strays further from the usual ones.
    // Nobody gives up the last free hole before looking again.
    const bool mayUseHole = board_.takenHoles + 1 < board_.holes || fruitless >= 3;
    if (TakeMatchInSight() || TakeRememberedMatch() || WaitForBoard() ||
        LookAroundForMatch(std::min(0.3f * static_cast<float>(fruitless), 1.0f)) || (mayUseHole && SpendHole())) {
      fruitless = 0;
    } else if (++fruitless > kMostFruitlessRounds) {
      throw std::runtime_error("stuck: no screw can be taken");
    }
  }
  return board_.status;
}

void ModelSolver::Look() {
  board_ = SightBoard().value();
  for (const ScrewSighting& screw : board_.screws) {
    if (screw.place != ScrewPlace::Model) seen_.erase(screw.id);
    if (CanTake(screw)) seen_.insert_or_assign(screw.id, Memory{screw.color, Model().Rotation()});
  }
}

bool ModelSolver::TakeMatchInSight() {
  const ScrewSighting* best = nullptr;
  for (const ScrewSighting& screw : board_.screws)
    if (CanTake(screw) && board_.HasRoomFor(screw.color) && (!best || Promise(screw.id) > Promise(best->id)))
      best = &screw;
  if (best) Take(*best);
  return best != nullptr;
}

bool ModelSolver::TakeRememberedMatch() {
  const auto match =
      std::ranges::find_if(seen_, [&](const auto& entry) { return board_.HasRoomFor(entry.second.color); });
  return match != seen_.end() && TurnToAndTake(match->first);
}

// Until every screw has landed and every full box has been replaced.
bool ModelSolver::WaitForBoard() {
  const auto isBusy = [this] {
    const bool boxIsDue = board_.boxes.size() < 2 && !Level().bucketHandlerRef->currentLevelAllBuckets.empty();
    return boxIsDue || std::ranges::count(board_.screws, ScrewPlace::Flying, &ScrewSighting::place) > 0 ||
           std::ranges::count(board_.boxes, 0, &BoxSighting::free) > 0;
  };
  if (!isBusy()) return false;
  for (; isBusy(); Look()) driver_.Wait(0.5);
  driver_.Wait(0.4);
  return true;
}

bool ModelSolver::LookAroundForMatch(float stray) {
  for (const Vec3 side : SidesToLookAt(stray)) {
    Face(side);
    if (board_.status != GameStatus::Playing || TakeMatchInSight()) return true;
  }
  return WaitForBoard();
}

bool ModelSolver::SpendHole() {
  while (!seen_.empty()) {
    const auto best = std::ranges::max_element(seen_, {}, [this](const auto& entry) { return Promise(entry.first); });
    if (TurnToAndTake(best->first)) return true;
  }
  return false;
}

// Forgets a screw that is not where it was.
bool ModelSolver::TurnToAndTake(int id) {
  const auto sighting = [&] { return std::ranges::find(board_.screws, id, &ScrewSighting::id); };
  if (!CanTake(*sighting())) TurnTo(seen_.at(id).view);
  seen_.erase(id);
  if (!CanTake(*sighting())) return false;
  Take(*sighting());
  return true;
}

void ModelSolver::Take(const ScrewSighting& screw) {
  seen_.erase(screw.id);
  driver_.Tap(screw.point);
  driver_.Wait(0.2);
}

// How much of the model comes free with a screw's part, for each screw that the part still needs; and how soon the
// screw would leave a waiting hole again.
float ModelSolver::Promise(int id) const {
  const ScrewTarget& part = *ScrewOf(id).targetPart;
  float covered = 0.3f, sameColor = 0;
  for (const ScrewSighting& other : board_.screws) {
    if (other.blocked && Level().BlockerOf(ScrewOf(other.id)) == &part.object()) ++covered;
    if (other.color == ScrewOf(id).screwColor && (other.place == ScrewPlace::Hole || seen_.contains(other.id)))
      ++sameColor;
  }
  const auto left = static_cast<float>(part.attachedScrews.size());
  return covered / (left * left) + 0.01f * sameColor;
}

// Every side that still has screws, and the corners in between.
std::vector<Vec3> ModelSolver::SidesToLookAt(float stray) {
  std::vector<Vec3> sides;
  const auto add = [&](Vec3 side) {
    if (std::ranges::none_of(sides, [&](Vec3 known) { return glm::dot(known, side) > 0.93f; })) sides.push_back(side);
  };
  for (const ScrewSighting& screw : board_.screws)
    if (screw.place == ScrewPlace::Model && !screw.blocked && !seen_.contains(screw.id))
      add(glm::conjugate(Model().Rotation()) * ScrewOf(screw.id).object().Rotation() * Level().ScrewAxis());
  std::uniform_real_distribution<float> offset(-1, 1);
  for (std::size_t straight = sides.size(), i = 0; i < straight * 3; ++i)
    sides.push_back(glm::normalize(sides[i / 3] + glm::normalize(Vec3{offset(whim_), offset(whim_), offset(whim_)}) *
                                                      (0.6f + 0.3f * stray)));
  return sides;
}

void ModelSolver::Face(Vec3 modelDirection) {
  const Vec3 now = Model().Rotation() * modelDirection;
  const float angle = glm::degrees(glm::acos(glm::clamp(-now.z, -1.0f, 1.0f)));
  DragBy(LengthSquared(Vec2(now)) > 1e-6f ? -glm::normalize(Vec2(now)) * angle : Vec2(angle, 0));
  Look();
}

// Dragging cannot roll the model about the line of sight, so this only brings the same side to the front.
void ModelSolver::TurnTo(Quat view) { Face(glm::conjugate(view) * -kForward); }

void ModelSolver::DragBy(Vec2 degrees) {
  const Vec2 pixels = degrees / Rotation().DegreesPerPixel() * Vec2(1, -1);
  // Anything shorter would count as a tap.
  if (glm::length(pixels) < 14) return;
  const Vec2 centre = Screen::ToWindow(Rotation().ModelCamera()->WorldToScreen(Model().Position()));
  driver_.Drag(centre - pixels / 2.0f, centre + pixels / 2.0f, std::min(glm::length(pixels) / 700, 0.25f));
  driver_.Wait(0.45);
}

}  // namespace Boltrix3D
