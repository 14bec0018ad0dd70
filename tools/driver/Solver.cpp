/*
 * Chooses the solver by which level handler has an instance, the screw level first, and throws
 * when neither has one.
 */
#include "driver/Solver.h"

#include "Game/Screw/ScrewHandler.h"
#include "Game/StoryLevel/StoryLevelHandler.h"
#include "driver/ModelSolver.h"
#include "driver/StorySolver.h"

namespace Boltrix3D {

GameStatus Solve(Driver& driver) {
  if (ScrewHandler::Instance) return ModelSolver(driver).Play();
  if (StoryLevelHandler::Instance) return SolveStoryLevel(driver);
  throw std::runtime_error("there is no level to solve");
}

}  // namespace Boltrix3D
