/*
 * Finds and reads files whole. ReadPackaged builds on the other two functions and turns the empty
 * result of ReadFile into an exception.
 */
#include "Engine/Assets/Files.h"

#include <fstream>

#include "Engine/Runtime/Host.h"

namespace Boltrix3D {

std::filesystem::path PackagedPath(std::string_view name) { return Host::services().packagedFolder / name; }

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  // With an error code, a missing file gives an empty result instead of an exception.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A read that comes up short also fails the stream, so a partly read file is never returned.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return bytes;
}

std::string ReadPackaged(std::string_view name) {
  const std::filesystem::path path = PackagedPath(name);
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw std::runtime_error("the game's file " + path.string() + " is missing");
  return std::move(*bytes);
}

}  // namespace Boltrix3D
