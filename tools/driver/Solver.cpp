#include "driver/Solver.h"

#include "Game/Screw/ScrewHandler.h"
#include "driver/ModelSolver.h"

namespace Boltrix3D {

GameStatus Solve(Driver& driver) {
  if (ScrewHandler::Instance) return ModelSolver(driver).Play();
  throw std::runtime_error("there is no level to solve");
}

}  // namespace Boltrix3D
