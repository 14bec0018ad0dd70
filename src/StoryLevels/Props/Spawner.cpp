/*
 * One routine fills the pool and then throws waves from it, until currentObjects reaches
 * maxObjects.
 */
#include "StoryLevels/Props/Spawner.h"

#include "Engine/Runtime/Random.h"

namespace Boltrix3D {

Routine Spawner::Run() {
  co_await FillPool();
  if (maxObjects <= 0) co_return;
  for (;;) {
    while (!canSpawn) co_await Wait::NextFrame();
    // Both ends count: with 10 and 30, Below(21) adds 0 to 20.
    const int wave = isFirstWave ? firstWaveSpawn : minSpawn + Random::Below(maxSpawn - minSpawn + 1);
    for (int i = 0; i < wave; ++i) {
      Throw(*spawnPoints[i % spawnPoints.size()]);
      if (++currentObjects >= maxObjects) co_return StopSpawn();
      co_await Wait::Seconds(spawnDelay);
    }
    isFirstWave = false;
    co_await Wait::Seconds(waveDelay);
  }
}

Routine Spawner::FillPool() {
  pool_.emplace(
      [prefabs = prefabs](Object& thrown) { prefabs[Random::Below(static_cast<int>(prefabs.size()))](thrown); },
      object());
  for (int i = 0; i < maxObjects; ++i) {
    pool_->Grow();
    // For 150 objects this waits at 0, 10 and so on to 140, which spreads the work over 15 frames.
    if (i % 10 == 0) co_await Wait::NextFrame();
  }
}

void Spawner::ObjectDestroyed(Object& thrown) {
  --currentObjects;
  thrown.SetActive(false);
}

void Spawner::Throw(const Object& point) {
  Object& thrown = pool_->Take();
  thrown.SetActive(true);
  thrown.SetPosition(point.Position());
  const float x = point.Position().x;
  // With a positive moveSpeed, a point at x = -4 throws to the right, one at 4 to the left, and
  // one at 0 downwards.
  thrown.Require<RigidBody2D>().velocity = moveSpeed * (x == 0 ? Vec2(0, -1) : Vec2(-glm::sign(x), 0));
}

}  // namespace Boltrix3D
