#pragma once

#include <filesystem>
#include <span>

namespace Boltrix3D::Content {

// The words after a command's name. A command returns whether all went well, or throws.
using Arguments = std::span<const std::filesystem::path>;

// Where a command takes level files, none stands for all of them.
bool CheckLevels(Arguments files);
bool PrintOdds(Arguments files);
bool PackLevels(Arguments folderAndFiles);
bool PackBundles(Arguments folderAndFiles);
bool RenderLevel(Arguments fileAndPicture);
bool RenderSheet(Arguments pictureAndFiles);

}  // namespace Boltrix3D::Content
