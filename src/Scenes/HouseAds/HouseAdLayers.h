#pragma once

#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// The layer on which the house ads and their consent form appear. The banner goes on a lower one, `bannerLayer`.
void BuildHouseAdLayers(Object& canvas, Object& bannerLayer);

}  // namespace Boltrix3D
