#include "StoryLevels/Props/Spawner.h"

#include "Engine/Runtime/Random.h"

namespace Boltrix3D {

Routine Spawner::Run() {
  co_await FillPool();
  for (int wave = firstWaveSpawn; !pool_.empty(); wave = minSpawn + Random::Below(maxSpawn - minSpawn + 1)) {
    while (!canSpawn) co_await Wait::NextFrame();
    for (int i = 0; i < wave && !pool_.empty(); ++i) {
      Throw(*spawnPoints[i % spawnPoints.size()]);
      co_await Wait::Seconds(spawnDelay);
    }
    co_await Wait::Seconds(waveDelay);
  }
}

Routine Spawner::FillPool() {
  for (int i = 0; i < maxObjects; ++i) {
    Object& copy = Instantiate(prefabs[Random::Below(static_cast<int>(prefabs.size()))], &object());
    copy.SetActive(false);
    pool_.emplace_back(copy.Require<RigidBody2D>());
    if (i % 10 == 0) co_await Wait::NextFrame();
  }
}

void Spawner::Throw(const Object& point) {
  RigidBody2D& body = *pool_.front();
  pool_.pop_front();
  body.object().SetActive(true);
  body.object().SetPosition(point.Position());
  const float x = point.Position().x;
  body.velocity = moveSpeed * (x == 0 ? Vec2(0, -1) : Vec2(-glm::sign(x), 0));
  if (++currentObjects >= maxObjects) canSpawn = false;
}

}  // namespace Boltrix3D
