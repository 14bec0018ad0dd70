#pragma once

#include <string>
#include <vector>

#include "content/LevelSource.h"
#include "content/Puzzle.h"

namespace Boltrix3D::Content {

// All the triangles that draw the model's parts, screws left out.
std::size_t CountTriangles(const ModelBlueprint& model);

// Everything that is wrong with a level, one sentence per fault; nothing for a sound one.
std::vector<std::string> FindFaults(const LevelSource& level, const Assembly& assembly, const Puzzle& puzzle);

}  // namespace Boltrix3D::Content
