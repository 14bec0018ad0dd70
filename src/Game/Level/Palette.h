#pragma once

#include "Engine/Math/Color.h"
#include "Game/Level/JsonField.h"

namespace Boltrix3D {

// The "color" of an entry for its copy number `copy`: a name, "#rrggbb", or a list that the copies take in turn.
Color ReadColor(const JsonField& entry, std::size_t copy, Color fallback);

}  // namespace Boltrix3D
