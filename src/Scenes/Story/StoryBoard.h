#pragma once

#include "Engine/Render/Camera.h"
#include "Game/StoryLevel/StoryLevelBucketSpawner.h"
#include "Game/StoryLevel/StoryLevelHandler.h"

namespace Boltrix3D::Story {

// Gives the spawner its boxes' look and their places in the row.
void DressBoxes(StoryLevelBucketSpawner& spawner);

// Gives a level its screw template, and its row for boxes and its waiting holes, at the top of the camera's view.
void AddBoard(StoryLevelHandler& level, Camera& camera);

}  // namespace Boltrix3D::Story
