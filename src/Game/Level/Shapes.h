#pragma once

#include <optional>

#include "Engine/Render/MeshData.h"
#include "Game/Level/JsonField.h"
#include "Game/Level/Outline.h"

namespace Boltrix3D {

// The white mesh of the shape that an entry describes, about the entry's own origin; none for a mere group.
// A solid shape must be convex.
std::optional<MeshData> ReadShape(const JsonField& entry, Detail detail, bool solid);

}  // namespace Boltrix3D
