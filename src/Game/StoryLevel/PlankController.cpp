/*
 * Holds a plank by a list of screws and hands it to 2D physics as they go. Screws come from the
 * assigned list or through AddScrew, and Link notes the plank on the screw's side. Release,
 * rbremove and a removal that leaves one screw all end in Loosen, which makes the body dynamic,
 * either pinned or free.
 */
#include "Game/StoryLevel/PlankController.h"

#include <algorithm>

#include "Platform/Log.h"

namespace Boltrix3D {

void PlankController::OnStart() {
  const std::string& name = object().name;
  if (!rb) return Log::Error("PlankController on '{}' has no 2D rigid body and will never work.", name);
  SetStatic();
  if (ScrewList.empty())
    return Log::Warning(
        "PlankController on '{}' has an EMPTY Screw List at Start - it will stay held until screws register via "
        "trigger, or forever if none do.",
        name);
  for (std::size_t i = 0; i < ScrewList.size(); ++i) {
    if (ScrewList[i])
      Link(*ScrewList[i]);
    else
      Log::Error("PlankController on '{}': Screw List element {} is NULL/missing. Fix the reference in the Inspector.",
                 name, i);
  }
}

void PlankController::AddScrew(Screw* screw) {
  // A plank that swings past a screw is not held by it.
  const bool isMoving = rb && rb->type == RigidBody2D::Type::Dynamic;
  // The plank's own trigger and a PlankScrewDetector can both report the same screw, so one
  // already listed is passed over.
  if (!screw || isMoving || std::ranges::count(ScrewList, Ref(screw)) > 0) return;
  ScrewList.emplace_back(screw);
  if (!rb)
    return Log::Error("PlankController on '{}': can't link screw '{}' - rb is null.", object().name,
                      screw->object().name);
  Link(*screw);
}

void PlankController::Link(Screw& screw) {
  // A screw added by contact before OnStart is linked again there, hence the test.
  if (std::ranges::count(screw.attachedRigidbodies, Ref(this)) == 0) screw.attachedRigidbodies.emplace_back(this);
}

void PlankController::RemoveScrew(Screw* screw) {
  if (!screw || std::erase(ScrewList, Ref(screw)) == 0) return;
  // Destroyed screws must not count as support. With A, a destroyed one and B listed, removing A
  // leaves B alone, and the plank swings on it.
  DropDestroyed(ScrewList);
  Log::Info("PlankController: Screw removed from {} ({} screw(s) remaining)", object().name, ScrewList.size());
  if (ScrewList.empty()) Release();
  if (ScrewList.size() == 1 && !isReleased) Loosen(ScrewList.front()->object().Position());
}

void PlankController::Release() {
  if (std::exchange(isReleased, true)) return;
  Log::Info("PlankController: Release() called on {}", object().name);
  Loosen(std::nullopt);
}

void PlankController::rbremove(Screw* screw) {
  std::erase(ScrewList, Ref(screw));
  Loosen(std::nullopt);
}

void PlankController::Loosen(std::optional<Vec2> pin) {
  if (!rb) return;
  // Set even if the body already moves: losing the last screw has to clear the pin. The nudge and
  // the event below come only with the change to dynamic.
  rb->pin = pin;
  if (std::exchange(rb->type, RigidBody2D::Type::Dynamic) == RigidBody2D::Type::Dynamic) return;
  // Without a nudge, a plank that stands upright on its last screw would balance there.
  constexpr float kNudge = 70;
  // The side of the scene decides the turn: at x = 2 the speed is -70, at x = -2 or 0 it is 70.
  rb->angularVelocity = object().Position().x > 0 ? -kNudge : kNudge;
  loosened.Raise();
}

}  // namespace Boltrix3D
