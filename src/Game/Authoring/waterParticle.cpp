/*
 * Compares the colliders inside a box on each fixed step with those of the step before, and shows
 * the splash when a tagged one has left.
 */
#include "Game/Authoring/waterParticle.h"

#include <algorithm>

#include "Engine/Physics/Queries.h"
#include "Game/Screw/Screw.h"
#include "Platform/Log.h"

namespace Boltrix3D {

void waterParticle::OnFixedUpdate() {
  const Object& water = object();
  const auto before = std::exchange(
      submerged_, OverlapBox(water.ToWorld(volume.centre), volume.halfSize * water.Scale(), water.Rotation()));
  for (const Ref<Collider>& collider : before) {
    // A collider destroyed in the meantime gives no splash, nor does one still inside.
    if (!collider || collider->object().tag != Screw::kClickedTag || std::ranges::count(submerged_, collider) > 0)
      continue;
    Log::Info("Screw exited the water trigger");
    splash->SetActive(true);
  }
}

}  // namespace Boltrix3D
