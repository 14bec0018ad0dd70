#pragma once

#include <gmock/gmock.h>

#include "driver/BoardProbe.h"
#include "driver/Driver.h"
#include "driver/InterfaceProbe.h"
#include "driver/ReadingProbe.h"

namespace Boltrix3D {

// Runs the real game through the driver. A test fails if an error escapes a component.
class GameTest : public testing::Test {
 protected:
  // Ends the run before, if there was one, and brings up an engine with no scene yet.
  Driver& Launch(const DriverOptions& options = {});
  // Launches, stores that level, and goes to where it takes input. Level 1 comes without its tutorial.
  void StartLevel(int level, const DriverOptions& options = {});
  // The same for a driver that is launched but not started.
  void EnterLevel(int level);
  // Starts the game and goes straight to that scene, without sitting through the loading bar.
  void EnterScene(const std::string& scene);

  // Steps until the full-screen ad that was just asked for has come and gone; false if none came.
  bool SeeAdThrough();

  Driver& driver() { return driver_ ? *driver_ : Launch(); }
  static BoardSighting Board() { return SightBoard().value(); }

  void TearDown() override;

 private:
  std::optional<Driver> driver_;
};

}  // namespace Boltrix3D
