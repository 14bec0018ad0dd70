/*
 * Spawns reward icons one after another in a routine and draws the random offsets for placing
 * them.
 */
#include "Core/Effects/RewardFlight.h"

#include "Engine/Runtime/Random.h"

namespace Boltrix3D {

// The parameters are copies because the routine goes on after its caller has returned.
Routine RewardFlight::SpawnIcons(int count, Template icon, Ref<Object> parent, std::function<void(Object&)> launch) {
  for (int i = 0; i < count; ++i) {
    Object& clone = Instantiate(icon, parent.get());
    clone.name = "TreasureReward";
    clone.SetLocalScale(0);
    launch(clone);
    co_await Wait::Seconds(0.01f, Clock::Real);
  }
}

Vec2 RewardFlight::Scatter(float reach) { return {Random::Range(-reach, reach), Random::Range(-reach, reach)}; }

}  // namespace Boltrix3D
