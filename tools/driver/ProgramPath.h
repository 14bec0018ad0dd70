#pragma once

#include <filesystem>
#include <string_view>

namespace Boltrix3D {

// Another program of the same build.
inline std::filesystem::path ProgramPath(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace Boltrix3D
