/*
 * Finds its plank at creation, logs the state of its collider at the start, and hands the screws
 * it touches to PlankController::AddScrew. That method drops duplicates and refuses screws once
 * the plank moves.
 */
#include "Game/StoryLevel/PlankScrewDetector.h"

#include "Platform/Log.h"

namespace Boltrix3D {

void PlankScrewDetector::OnCreate() {
  // A plank that was assigned beforehand takes precedence.
  if (!plank) plank = object().GetInParents<PlankController>();
}

void PlankScrewDetector::OnStart() {
  const auto* collider = object().Get<Collider2D>();
  if (!collider) return Log::Error("[PlankScrewDetector] '{}' has no 2D collider at all.", object().name);
  Log::Info("[PlankScrewDetector] '{}' collider ready. IsTrigger={}, Enabled={}, Layer={}.", object().name,
            collider->isTrigger ? "True" : "False", collider->IsEnabled() ? "True" : "False", object().layer);
}

void PlankScrewDetector::Register(Object& other) {
  if (!plank) return;
  // The touched collider may sit on a child of the screw.
  auto* screw = other.GetInParents<Screw>();
  if (!screw)
    return Log::Warning(
        "[PlankScrewDetector] '{}' has NO Screw component (checked self + parents) - not registered. This overlap was "
        "with a non-screw object.",
        other.name);
  Log::Info("[PlankScrewDetector] Found Screw component on '{}' - registering with plank '{}'.", other.name,
            plank->object().name);
  plank->AddScrew(screw);
}

}  // namespace Boltrix3D
