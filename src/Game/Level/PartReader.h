#pragma once

#include "Game/Level/JsonField.h"
#include "Game/Level/ModelBlueprint.h"
#include "Game/Level/Outline.h"

namespace Boltrix3D {

// The parts of a model with all copies made, still in the text's own space: every part's geometry is absolute.
// A coarse `detail` gives a quick draft of bare shapes, good for measuring only.
std::vector<PartBlueprint> ReadParts(const JsonField& model, Detail detail);

}  // namespace Boltrix3D
