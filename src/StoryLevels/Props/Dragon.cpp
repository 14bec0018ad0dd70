/*
 * Builds a chain of head, blocks and tail and lays it along a path. Only the head's distance
 * advances; the segments are placed from it, one spacing apart. A win or a loss sets the speed to
 * zero.
 */
#include "StoryLevels/Props/Dragon.h"

#include <algorithm>

#include "Core/ActionManager.h"
#include "Engine/Runtime/Time.h"

namespace Boltrix3D {

void Dragon::OnCreate() {
  instance = this;
  // Passes a copy of the path, which is then moved back into the same field.
  LoadDragon(80, path);
}

void Dragon::OnEnable() {
  Listen(ActionManager::OnStoryLevelWin, &Dragon::Halt);
  Listen(ActionManager::OnStoryLevelFail, &Dragon::Halt);
}

void Dragon::LoadDragon(int bodyCount, Spline track) {
  path = std::move(track);
  // Forgets the segments without destroying their objects; ResetDragon does that.
  segments.clear();
  const auto append = [this](const Template& look) { segments.push_back({Instantiate(look, &*spawnTransform)}); };
  append(headPrefab);
  for (int i = 0; i < bodyCount; ++i) append(blockPrefab);
  append(tailPrefab);
  headDistance = headStart;
  isMoving = true;
  PlaceSegments();
}

void Dragon::ResetDragon() {
  for (const DragonSegment2D& segment : std::exchange(segments, {}))
    if (segment.transform) segment.transform->Destroy();
  headDistance = 0;
}

void Dragon::OnUpdate() {
  if (!isMoving || segments.empty()) return;
  // The head stops at the path's end.
  headDistance = std::clamp<double>(headDistance + moveSpeed * Time::Delta(), 0, path.Length());
  PlaceSegments();
}

void Dragon::PlaceSegments() {
  double distance = headDistance;
  for (DragonSegment2D& segment : segments) {
    // With the head at 1.2 and a spacing of 0.5, the segments stand at 1.2, 0.7, 0.2 and then 0,
    // where the rest wait.
    segment.distance = std::max(distance, 0.0);
    segment.t = path.Travel(segment.distance);
    const auto [position, forward] = path.Evaluate(segment.t);
    segment.transform->SetPosition(position);
    segment.transform->SetRotation(glm::angleAxis(glm::atan(forward.y, forward.x), kForward));
    distance -= blockSpacing;
  }
}

}  // namespace Boltrix3D
