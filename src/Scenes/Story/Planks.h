#pragma once

#include "Game/Level/JsonField.h"
#include "Game/StoryLevel/StoryLevelHandler.h"

namespace Boltrix3D::Story {

// Builds the planks of a level file, with a screw at each of their points. A screw holds every plank that it lies on.
void AddPlanks(StoryLevelHandler& level, const JsonField& data);

}  // namespace Boltrix3D::Story
