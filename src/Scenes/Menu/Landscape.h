#pragma once

#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// Fills `page` with the valley of the toy workshop: sky, hills, a turning windmill and a drifting balloon.
void BuildLandscape(Object& page);

}  // namespace Boltrix3D
