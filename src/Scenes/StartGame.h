#pragma once

namespace Boltrix3D {

// Registers the scenes with the running Application and asks for the first.
void StartGame();

}  // namespace Boltrix3D
