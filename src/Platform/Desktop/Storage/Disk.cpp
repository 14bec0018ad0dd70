#include "Platform/Desktop/Storage/Disk.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "Platform/Desktop/Storage/FileDescriptor.h"

namespace Boltrix3D {

std::optional<std::string> ReadSmallFile(const std::filesystem::path& file) {
  constexpr std::uintmax_t kMaxBytes = 16 << 20;
  std::error_code error;
  if (std::filesystem::file_size(file, error) > kMaxBytes || error) return std::nullopt;
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream contents;
  contents << stream.rdbuf();
  return std::move(contents).str();
}

bool Disk::Replace(const std::filesystem::path& file, std::string_view contents) {
  const std::filesystem::path temporary = file.native() + ".tmp";
  if (Write(temporary, contents) && Sync(temporary) && Rename(temporary, file)) return Sync(file.parent_path());
  std::remove(temporary.c_str());
  return false;
}

bool Disk::Write(const std::filesystem::path& file, std::string_view contents) {
  const auto descriptor = FileDescriptor::Create(file);
  return descriptor.IsOpen() && descriptor.Write(contents);
}

bool Disk::Sync(const std::filesystem::path& fileOrFolder) { return FileDescriptor(fileOrFolder, O_RDONLY).Sync(); }

bool Disk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace Boltrix3D
