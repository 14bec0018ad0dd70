#pragma once

#include "Engine/Scene/Object.h"

namespace Boltrix3D::Kit {

// Fills `parent` with the blue sky and its drifting clouds.
void Sky(Object& parent);

}  // namespace Boltrix3D::Kit
