#pragma once

#include <optional>

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// Measures one object, without those below it, in the world's x-y plane; nothing if it has nothing to measure.
using Measure = std::optional<Rect> (*)(const Object&);

// Its sprite or mesh, shown or not.
std::optional<Rect> RendererBounds(const Object& object);
// The same, only while that is enabled.
std::optional<Rect> ShownBounds(const Object& object);

// The union over the active objects at and below `root`.
std::optional<Rect> UnionOf(const Object& root, Measure measure);

}  // namespace Boltrix3D
