#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Boltrix3D {

// The path of a file that ships with the game, such as "shaders/Sprite.frag".
std::filesystem::path PackagedPath(std::string_view name);

// The whole file, or nothing when it cannot be read. Safe on any thread.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// A file that the game cannot do without; throws when it is missing.
std::string ReadPackaged(std::string_view name);

}  // namespace Boltrix3D
