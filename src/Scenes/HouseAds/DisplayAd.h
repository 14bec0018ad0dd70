#pragma once

#include "Engine/UI/UIRect.h"

namespace Boltrix3D {

// A small signboard, about 184 by 224 units, which shows an ad when the configuration asks for one. Returns its place.
UIRect& BuildDisplayAd(Object& parent, const Layout& layout);

}  // namespace Boltrix3D
