#pragma once

#include <memory>

#include "Platform/Haptics.h"

namespace Boltrix3D {

// Rumbles the first game controller that can. A headless one never looks for any.
std::shared_ptr<Haptics> MakeSdlHaptics(bool headless);

}  // namespace Boltrix3D
