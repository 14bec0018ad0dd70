#pragma once

#include "driver/Driver.h"

namespace Boltrix3D {

// Does what the first level asks of a new player, from whichever point it has reached: saves the language, and
// follows each lesson. Does nothing on other levels.
void FollowTutorial(Driver& driver);

}  // namespace Boltrix3D
