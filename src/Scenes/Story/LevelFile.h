#pragma once

#include <filesystem>
#include <vector>

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Template.h"

namespace Boltrix3D::Story {

// What a level needs of the scene that it is played in.
struct Theatre {
  Ref<Camera> camera;
  Ref<Object> hud;  // takes the countdown's bar
};

// The story levels in their order.
std::vector<std::filesystem::path> ListLevelFiles();

// Reads the file when it is instantiated, and throws then if that is malformed. docs/levels.md explains the format.
Template LevelTemplate(std::filesystem::path file, Theatre theatre);

}  // namespace Boltrix3D::Story
