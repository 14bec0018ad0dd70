#pragma once

#include "Game/StoryLevel/StoryLevelHandler.h"
#include "driver/Driver.h"

namespace Boltrix3D::Content {

// The real game, opened at a story level.
class Rehearsal {
 public:
  // Levels count from 1. Throws if the level cannot be built.
  explicit Rehearsal(int number, const DriverOptions& options = {});

  Driver& driver() { return driver_; }
  StoryLevelHandler& level() const { return *StoryLevelHandler::Instance; }

  // Both start the level afresh and answer seconds, or nothing if it ends the other way or not at all.
  std::optional<double> TimeToSolve();
  // When the character is caught if nobody plays; the fail panel has to follow.
  std::optional<double> TimeToHazard();

 private:
  void Restart();

  Driver driver_;
  int number_;
  double startedAt_ = 0;
};

}  // namespace Boltrix3D::Content
