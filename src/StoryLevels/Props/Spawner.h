#pragma once

#include <optional>

#include "StoryLevels/Props/ObjectPool.h"

namespace Boltrix3D {

// Throws waves of objects towards the middle of the scene, from a pool that it fills over its first frames. As many
// are made as it ever throws, so an object that has been used up stays switched off unless it is given back.
class Spawner : public Component {
 public:
  static inline Ref<Spawner> Instance;

  std::vector<Template> prefabs;         // each has a RigidBody2D
  std::vector<Ref<Object>> spawnPoints;  // used in turn
  int firstWaveSpawn = 50, minSpawn = 10, maxSpawn = 30;
  float spawnDelay = 0.05f, waveDelay = 2;
  int maxObjects = 150;  // once so many are out, it stops for good
  float moveSpeed = 5;
  int currentObjects = 0;
  bool isFirstWave = true, canSpawn = true;

  // The wave under way is finished first.
  void StopSpawn() { canSpawn = false; }
  // Takes a thrown object back, to be thrown again after the others, and one more may be thrown.
  void ObjectDestroyed(Object& thrown);

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override { StartRoutine(Run()); }

  Routine Run();
  Routine FillPool();
  void Throw(const Object& point);

  std::optional<ObjectPool> pool_;
};

}  // namespace Boltrix3D
