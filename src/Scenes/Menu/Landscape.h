#pragma once

#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// Fills `page` with the valley of the toy workshop: sky, hills, a turning windmill and a drifting balloon.
// `balloon` is where that floats, as shares of the page from its bottom left.
void BuildLandscape(Object& page, Vec2 balloon);

}  // namespace Boltrix3D
