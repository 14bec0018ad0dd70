#pragma once

#include <filesystem>

#include "Platform/AppSettings.h"

namespace Boltrix3D {

// Where this user's saved game belongs, by the XDG base directory rules.
std::filesystem::path UserDataFolder();

// The data that ships with the game: `data` beside the executable, or else `../share/boltrix` once installed. Both of
// these throw std::runtime_error when the installation is incomplete.
std::filesystem::path FindPackagedFolder();
AppSettings ReadAppSettings(const std::filesystem::path& packagedFolder);

}  // namespace Boltrix3D
