#pragma once

#include <map>

#include "Game/Level/LevelData.h"
#include "Game/Screw/MiddleModelHandler.h"
#include "Game/StoryLevel/PlankController.h"
#include "Game/StoryLevel/StoryLevelData.h"

namespace Boltrix3D {

// Marks where StoryLevelHandler::SpawnScrewOnPoints puts a screw.
class ScrewPoint : public Component {};

// The root of a story level: its record, its planks, and the holes in which screws wait for a box.
class StoryLevelHandler : public Component {
 public:
  enum class StoryLevelStatus { None = 0, GameWin = 1, GameFail = 2 };

  static inline Ref<StoryLevelHandler> Instance;

  Ref<MiddleModelHandler> middleModelHandler;
  Ref<Object> BucketSpawn;  // parent of the row of boxes
  StoryLevelData storyLevelData;
  int TotalBucketSpawn = kScrewsPerBox;
  int DifficultyColorCount = 6;
  Template screwPrefab;
  Vec3 spawnScrewScale{1};
  std::vector<Ref<RigidBody2D>> PlankRigidbody;
  std::vector<Ref<PlankController>> AllPlankControllers;
  StoryLevelStatus status = StoryLevelStatus::None;
  std::vector<Ref<Object>> allWaitingAreaHoleBlocks;         // in filling order
  std::vector<Ref<Screw>> allWaitingAreaScrews;              // in order of arrival
  std::map<const Object*, Ref<Screw>> waitingHoleOccupancy;  // a hole is taken from the moment a screw is sent to it

  // The level on show has been won or lost.
  static bool IsDecided() { return Instance && Instance->status != StoryLevelStatus::None; }

  // Loses the level if no hole is free.
  void MoveScrewToWaitingArea(Screw& screw);
  // Sends on every waiting screw that a box can take, the latest arrival first.
  void CheckWaitingAreaScrewsForNewBucket();

  // The planks that the screw held lose it.
  void NotifyScrewRemoved(Screw& screw);
  void ResetAllPlanks();
  // Lets every plank fall.
  void ResetplatRB();
  static void SetAllScrew(MiddleModelHandler& model) { model.AssignScrews(); }

  // "Set Screw Data": lists the level's screws and writes a record that fits their number.
  void GenerateScrewData();
  // "Spawn Screw": puts a screw on every marker that has no child.
  void SpawnScrewOnPoints();

 private:
  void OnCreate() override { Instance = this; }

  Routine MoveScrewToWaitingAreaRoutine(Ref<Screw> screw, Ref<Object> hole);
  Routine FlyIntoHole(Ref<Screw> screw, Ref<Object> hole);
  void SendOn(Screw& screw);
  void ReleaseWaitingHole(Screw& screw);
};

}  // namespace Boltrix3D
