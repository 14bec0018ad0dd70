#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>

#include "content/LevelSource.h"

namespace Boltrix3D::Content {

using Assets = std::map<std::string, std::string>;

// The same assets always give the same bytes. Throws when the file cannot be written.
void WriteBundle(const Assets& assets, const std::filesystem::path& file);

// Fills `folder` with the level bundles, the preview bundle, and version.txt: a digest of all that they hold.
void WriteBundles(std::span<const LevelSource> levels, const std::filesystem::path& folder);

}  // namespace Boltrix3D::Content
