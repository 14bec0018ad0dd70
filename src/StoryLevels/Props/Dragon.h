#pragma once

#include <optional>

#include "Engine/Math/Spline.h"
#include "Engine/Scene/Template.h"

namespace Boltrix3D {

struct DragonSegment2D {
  Ref<Object> transform;
  double t = 0;         // its place on the path, as a fraction
  double distance = 0;  // from the start of the path
};

// A long creature that unfolds from the start of a path and crawls along it until the level ends.
class Dragon : public Component {
 public:
  static inline Ref<Dragon> instance;

  explicit Dragon(Spline track) : path(std::move(track)) {}

  Spline path;  // in the world
  float moveSpeed = 0.2f, blockSpacing = 0.5f;
  float headStart = 0;  // how far it has come when the level opens
  Template headPrefab, blockPrefab, tailPrefab;
  Ref<Object> spawnTransform;
  bool isMoving = true;
  double headDistance = 0;
  std::vector<DragonSegment2D> segments;  // the head first

  void LoadDragon(int bodyCount, Spline track);
  void ResetDragon();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  void Halt() { moveSpeed = 0; }
  void PlaceSegments();
};

}  // namespace Boltrix3D
