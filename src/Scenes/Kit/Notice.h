#pragma once

#include "Scenes/Kit/Popup.h"

namespace Boltrix3D::Kit {

// A pop-up with a picture and a few lines under it, both given as keys of the string table. It leaves room for a row
// of buttons 160 units above its bottom edge.
Popup Notice(Object& parent, std::string name, std::string titleKey, Hue hue, std::string_view picture,
             std::string textKey);

}  // namespace Boltrix3D::Kit
