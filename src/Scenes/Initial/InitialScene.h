#pragma once

namespace Boltrix3D {

// The first scene of a run; it also holds the services that outlive it.
void BuildInitialScene();

}  // namespace Boltrix3D
