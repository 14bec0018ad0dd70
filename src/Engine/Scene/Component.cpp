/*
 * Moves a component through its steps by comparing flags of what has been done with what its
 * object and switch now ask for. Refresh brings it up to date, Stop disables it and End finishes
 * it. Flags change before their step is called, so a step that leads back here is not run twice.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Runtime/Errors.h"
#include "Engine/Scene/World.h"

namespace Boltrix3D {

Object& Component::object() const { return *object_; }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::Destroy() { World::Get().DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object().IsActive()) return {};
  hasRoutines_ = true;
  return Scheduler::Get().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines_, false)) Scheduler::Get().StopRoutinesOf(*this);
}

void Component::Refresh() {
  if (dormant_ || !object_) return;
  if (!created_ && object_->IsActive()) {
    created_ = true;
    World::Get().Enlist(*this);
    Errors::Guard([this] { OnCreate(); });
    // OnCreate may have destroyed the object.
    if (!object_) return;
  }
  if (!object_->IsActive()) StopAllRoutines();
  if (!enabled_ || !object_->IsActive()) return Stop();
  if (!std::exchange(running_, true)) Errors::Guard([this] { OnEnable(); });
}

void Component::Stop() {
  if (!std::exchange(running_, false)) return;
  for (const auto& unsubscribe : std::exchange(unsubscribers_, {})) unsubscribe();
  Errors::Guard([this] { OnDisable(); });
}

void Component::End() {
  // Keeps a Refresh from within OnDisable or OnDestroy from starting it again.
  dormant_ = true;
  Stop();
  StopAllRoutines();
  if (std::exchange(created_, false)) Errors::Guard([this] { OnDestroy(); });
}

}  // namespace Boltrix3D
