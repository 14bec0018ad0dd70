// StoryLevelHandler: the planks, and the operations for level authors.

#include "Game/StoryLevel/StoryLevelHandler.h"

#include "Platform/Log.h"

namespace Boltrix3D {

// Goes through all planks, because no record is kept here of which ones a screw holds.
void StoryLevelHandler::NotifyScrewRemoved(Screw& screw) {
  for (const Ref<PlankController>& plank : AllPlankControllers)
    if (plank) plank->RemoveScrew(&screw);
}

void StoryLevelHandler::ResetAllPlanks() {
  for (const Ref<PlankController>& plank : AllPlankControllers)
    if (plank) plank->SetStatic();
}

void StoryLevelHandler::ResetplatRB() {
  for (const Ref<RigidBody2D>& body : PlankRigidbody)
    if (body) body->type = RigidBody2D::Type::Dynamic;
}

void StoryLevelHandler::GenerateScrewData() {
  middleModelHandler = object().Require<MiddleModelHandler>();
  // The screws have to be listed first, since the record is worked out from their number. With 18
  // screws and 4 colours there are 6 boxes, shared out as 2, 2, 1 and 1.
  SetAllScrew(*middleModelHandler);
  // Replaces the whole record, so a level name entered before is lost and hand-made box pairs are
  // overwritten.
  storyLevelData = DistributeBoxes(static_cast<int>(middleModelHandler->AllScrews.size()), DifficultyColorCount);
}

void StoryLevelHandler::SpawnScrewOnPoints() {
  for (const Ref<ScrewPoint>& point : object().AllInChildren<ScrewPoint>()) {
    const Object& marker = point->object();
    if (marker.FirstChild())
      Log::Warning("⚠️ ScrewPoint '{}' already has a child. Skipping spawn.", marker.name);
    else
      Instantiate(screwPrefab, &object(), marker.Position()).SetLocalScale(spawnScrewScale);
  }
}

}  // namespace Boltrix3D
