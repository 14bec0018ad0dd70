#pragma once

#include "Engine/Scene/Template.h"
#include "StoryLevels/Liquid/LiquidManager.h"
#include "StoryLevels/Props/ObjectPool.h"

namespace Boltrix3D {

// Marks a drop.
class LiquidSettle : public Component {};

// Lets drops fall in small batches, and gives the main camera the pass that draws them. A drop that is used up goes
// back to the pool and falls again.
class LiquidGenarate : public Component {
 public:
  int _numLiquid = 10, _batchSize = 2;
  int poolSize = 0;  // drops made over the first frames, before they are needed
  Template _liquidPrefab;
  std::vector<Ref<Object>> SpawnPoints;
  float _spawnDelay = 0.5f;
  Ref<Boltrix3D::LiquidManager> LiquidManager;  // what the main camera's pass is copied from
  Vec3 WaterScale{0.3f};

 private:
  void OnStart() override;
  Routine FillPool();
  Routine Pour();
  Object& NextSpawnPoint();

  int lastSpawnIndex = -1;
  std::optional<ObjectPool> pool_;
};

}  // namespace Boltrix3D
