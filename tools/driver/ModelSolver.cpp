#include "driver/ModelSolver.h"

#include <algorithm>

#include "Engine/Physics/Queries.h"
#include "Engine/Runtime/Screen.h"
#include "Engine/Runtime/Time.h"
#include "Game/Block/BlockRotationController.h"
#include "Game/Bucket/BucketHandler.h"
#include "Game/Layers.h"
#include "Game/Screw/ScrewHandler.h"
#include "Game/Screw/ScrewTarget.h"
#include "driver/InterfaceProbe.h"
#include "driver/TutorialSolver.h"

namespace Boltrix3D {

namespace {

constexpr int kMostFruitlessRounds = 12;
constexpr double kMostSeconds = 3600;

ScrewHandler& Level() { return *ScrewHandler::Instance; }
BlockRotationController& Rotation() { return *Level().blockRotationControllerRef; }
Object& Model() { return *Rotation().currentRotationBlock; }
Screw& ScrewOf(int id) { return *Level().middleModelHandlerRef->AllScrews[id]; }

bool CanTake(const ScrewSighting& screw) { return screw.visible && !screw.blocked; }

// The part that lies over a screw, or null.
const Object* CoverOf(const Object& screw) {
  const auto partOf = [](const Collider& collider) { return &collider.object().GetInParents<ScrewTarget>()->object(); };
  const LayerMask model = MaskOf(Layers::kModel);
  // A ray does not meet the part that it starts in.
  for (const Ref<Collider>& around : OverlapBox(screw.Position(), Vec3(0.01f), kNoRotation, model))
    if (partOf(*around) != screw.Parent()) return partOf(*around);
  const auto above = Raycast({screw.Position(), screw.Rotation() * Level().ScrewAxis()},
                             {.layers = model, .ignored = {&screw, screw.Parent()}});
  return above ? partOf(*above->collider) : nullptr;
}

}  // namespace

GameStatus ModelSolver::Play() {
  if (!driver_.WaitUntil(SceneTakesInput) || !Rotation().currentRotationBlock)
    throw std::runtime_error("the level has not started");
  FollowTutorial(driver_);
  Look();
  LookAroundForMatch(0);
  int fruitless = 0;
  const double deadline = Time::Now() + kMostSeconds;
  for (Look(); board_.status == GameStatus::Playing; Look()) {
    if (Time::Now() > deadline) throw std::runtime_error("stuck: the level does not end");
    // Swinging parts hide screws from some sides only, so each fruitless round strays further from the usual ones.
    // Nobody gives up the last free hole before looking again.
    const bool mayUseHole = board_.takenHoles + 1 < board_.holes || fruitless >= 3;
    if (TakeBest(true) || WaitForBoard() || LookAroundForMatch(std::min(0.3f * static_cast<float>(fruitless), 1.0f)) ||
        (mayUseHole && TakeBest(false))) {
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

bool ModelSolver::TakeBest(bool matchingOnly) {
  std::vector<std::pair<float, int>> choices;
  const std::map<int, float> promises = PromiseOfSeenScrews();
  for (const auto& [id, memory] : seen_)
    if (!matchingOnly || board_.HasRoomFor(memory.color)) choices.emplace_back(promises.at(id), id);
  std::ranges::sort(choices, std::greater());
  return std::ranges::any_of(choices, [this](const auto& choice) { return TurnToAndTake(choice.second); });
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
    if (board_.status != GameStatus::Playing) return true;
  }
  return TakeBest(true) || WaitForBoard();
}

// Forgets a screw that is not where it was.
bool ModelSolver::TurnToAndTake(int id) {
  const auto sighting = [&] { return std::ranges::find(board_.screws, id, &ScrewSighting::id); };
  if (!CanTake(*sighting()) && seen_.contains(id)) TurnTo(seen_.at(id).view);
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

// How much comes into reach when a screw's part falls, for each screw that the part still needs.
std::map<int, float> ModelSolver::PromiseOfSeenScrews() const {
  std::map<const Object*, float> hidden, stuck;  // by part: the screws under it, and its own that are out of reach
  std::vector<std::pair<const Object*, const Object*>> coverAndCovered;
  for (const ScrewSighting& sighting : board_.screws) {
    if (sighting.place != ScrewPlace::Model || (!sighting.blocked && seen_.contains(sighting.id))) continue;
    const Object& screw = ScrewOf(sighting.id).object();
    const Object *part = screw.Parent(), *cover = CoverOf(screw);
    if (!cover) continue;
    ++hidden[cover];
    ++stuck[part];
    coverAndCovered.emplace_back(cover, part);
  }
  // Taking a cover off is also a step towards whatever lies a layer deeper.
  std::map<const Object*, float> worth = hidden;
  for (const auto& [cover, covered] : coverAndCovered) worth[cover] += 0.4f * hidden[covered] / stuck[covered];

  std::map<int, float> promises;
  for (const auto& [id, memory] : seen_) {
    const ScrewTarget& part = *ScrewOf(id).targetPart;
    const auto left = static_cast<float>(part.attachedScrews.size());
    promises[id] = (worth[&part.object()] + 0.1f) / left / (1 + 3 * stuck[&part.object()]);
  }
  return promises;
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
