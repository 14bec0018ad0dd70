/*
 * Feeds drops into the level from a pool. The start copies the liquid settings onto the main
 * camera, then launches two routines that share the pool: one grows it over several frames, the
 * other places drops at random spawn points in timed batches.
 */
#include "StoryLevels/Liquid/LiquidGenarate.h"

#include "Engine/Runtime/Random.h"
#include "Platform/Log.h"

namespace Boltrix3D {

void LiquidGenarate::OnStart() {
  if (!_liquidPrefab || SpawnPoints.empty())
    return Log::Error("LiquidGenarate: the drop template or the spawn points are not assigned.");
  if (LiquidManager && Camera::Main()) {
    auto& pass = Camera::Main()->object().Add<Boltrix3D::LiquidManager>();
    pass.direction = LiquidManager->direction;
    pass._material = LiquidManager->_material;
    pass._liquidCamera = LiquidManager->_liquidCamera;
    pass.sortingOrder = LiquidManager->sortingOrder;
  }
  // Has to exist before the routines start, as both use it.
  pool_.emplace(_liquidPrefab, object());
  StartRoutine(FillPool());
  StartRoutine(Pour());
}

Routine LiquidGenarate::FillPool() {
  constexpr int kPerFrame = 20;
  while (pool_->Size() < poolSize) {
    pool_->Grow();
    // If nothing else grows the pool, 50 drops are made as 20, 20 and 10 over three frames.
    if (pool_->Size() % kPerFrame == 0) co_await Wait::NextFrame();
  }
}

Routine LiquidGenarate::Pour() {
  for (int made = 0; made < _numLiquid;) {
    // Both limits hold: 5 drops in batches of 2 fall as 2, 2 and 1.
    for (int i = 0; i < _batchSize && made < _numLiquid; ++i, ++made) {
      const Object& point = NextSpawnPoint();
      Object& drop = pool_->Take();
      drop.SetPosition(point.Position());
      drop.SetRotation(point.Rotation());
      drop.SetLocalScale(WaterScale);
      drop.SetActive(true);
    }
    co_await Wait::Seconds(_spawnDelay);
  }
}

// Never the same twice running, where there is a choice.
Object& LiquidGenarate::NextSpawnPoint() {
  // With a single point the repeat must be allowed, or the search below would never end.
  const int count = static_cast<int>(SpawnPoints.size());
  int index = Random::Below(count);
  while (count > 1 && index == lastSpawnIndex) index = Random::Below(count);
  return *SpawnPoints[lastSpawnIndex = index];
}

}  // namespace Boltrix3D
