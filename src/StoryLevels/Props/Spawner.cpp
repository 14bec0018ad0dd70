#include "StoryLevels/Props/Spawner.h"

#include "Engine/Runtime/Random.h"

namespace Boltrix3D {

Routine Spawner::Run() {
  co_await FillPool();
  while (!pool_.empty()) {
    while (!canSpawn) co_await Wait::NextFrame();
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
  for (int i = 0; i < maxObjects; ++i) {
    Stow(Instantiate(prefabs[Random::Below(static_cast<int>(prefabs.size()))], &object()));
    if (i % 10 == 0) co_await Wait::NextFrame();
  }
}

void Spawner::ObjectDestroyed(Object& thrown) {
  --currentObjects;
  Stow(thrown);
}

void Spawner::Stow(Object& thrown) {
  thrown.SetActive(false);
  pool_.emplace_back(thrown.Require<RigidBody2D>());
}

void Spawner::Throw(const Object& point) {
  RigidBody2D& body = *pool_.front();
  pool_.pop_front();
  body.object().SetActive(true);
  body.object().SetPosition(point.Position());
  const float x = point.Position().x;
  body.velocity = moveSpeed * (x == 0 ? Vec2(0, -1) : Vec2(-glm::sign(x), 0));
}

}  // namespace Boltrix3D
