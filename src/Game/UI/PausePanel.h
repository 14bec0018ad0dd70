#pragma once

#include "Core/UI/SettingToggles.h"

namespace Boltrix3D {

// The switches of the game scene's pause panel. The hub serves its other buttons.
class PausePanel : public SettingToggles {};

}  // namespace Boltrix3D
