#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Game/Level/LevelData.h"
#include "Game/Level/ModelBlueprint.h"

namespace Boltrix3D::Content {

// A level as its author wrote it: one file, NN-name.json, with the record and the model.
struct LevelSource {
  int number = 0;
  std::string recordText;  // for ParseLevelData
  std::string modelText;   // for ParseModel
  LevelData record;
  ModelBlueprint model;
};

// Throws when the text is no level.
LevelSource ParseLevelSource(int number, std::string_view text);

// Throws, naming the file, when it cannot be read or is no level.
LevelSource LoadLevelSource(const std::filesystem::path& file);

// The number with which the file's name starts.
int LevelNumber(const std::filesystem::path& file);

// The level files of a folder, by number.
std::vector<std::filesystem::path> ListLevelFiles(const std::filesystem::path& folder = LEVEL_SOURCE_DIR);

}  // namespace Boltrix3D::Content
