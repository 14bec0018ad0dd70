#pragma once

#include <fmt/core.h>

#include <string>

// What the bundles and their assets are called, for the game and for the tool that packs them.

namespace Boltrix3D::BundleNames {

// Levels up to this one are part of the game itself.
inline constexpr int kBuiltInLevels = 10;

inline constexpr const char* kLevelFilePrefix = "leveldata";
inline constexpr const char* kPreviewFile = "previewlevels";
// A JSON list that names the PNG asset of each level's icon, from level 1 on.
inline constexpr const char* kIconList = "LevelPreviewIcon";

// Ten levels share a file.
inline std::string LevelFile(int level) { return fmt::format("{}{}", kLevelFilePrefix, (level - 1) / 10 + 1); }
inline std::string Record(int level) { return fmt::format("Level_{}", level); }
inline std::string Model(int level, std::string_view levelName) { return fmt::format("Level_{}_{}", level, levelName); }

}  // namespace Boltrix3D::BundleNames
