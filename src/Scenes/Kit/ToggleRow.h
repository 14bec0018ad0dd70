#pragma once

#include "Core/UI/SettingToggles.h"
#include "Scenes/Kit/Widgets.h"

namespace Boltrix3D::Kit {

// The sound, music and vibration switches with their captions, wired to `toggles`. It needs about 660 by 240 units.
Object& ToggleRow(Object& parent, const Layout& layout, SettingToggles& toggles);

}  // namespace Boltrix3D::Kit
