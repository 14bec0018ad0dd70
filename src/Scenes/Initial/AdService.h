#pragma once

#include "Ads/AdsManager.h"

namespace Boltrix3D {

// The ad service with all that it shows above every scene.
AdsManager& BuildAdService();

}  // namespace Boltrix3D
