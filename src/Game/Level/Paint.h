#pragma once

#include "Engine/Render/MeshData.h"
#include "Game/Level/JsonField.h"
#include "Game/Level/Limits.h"
#include "Game/Level/Outline.h"

namespace Boltrix3D {

// The "paint" of an entry: pieces of its shape's own surface, cut to each figure and lifted by a hair.
MeshData ReadPaint(const JsonField& entry, const MeshData& shape, Detail detail, WorkBudget& budget);

}  // namespace Boltrix3D
