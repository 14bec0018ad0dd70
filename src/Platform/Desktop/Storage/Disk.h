#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Desktop/Storage/FileDescriptor.h"

namespace Boltrix3D {

// The whole of a small file, or nothing when it cannot be read or is absurdly large.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& file);

// Changes files so that a kill, a power cut or a full disk leaves the old contents or the new, never a mixture.
class Disk {
 public:
  virtual ~Disk() = default;

  // True once the new contents are certain to last.
  bool Replace(const std::filesystem::path& file, std::string_view contents);

  // Removes the new contents that a kill stopped on their way to a file in `folder`, also those that earlier builds
  // left. Only while no other process can be replacing files there.
  static void RemoveLeftovers(const std::filesystem::path& folder);

 protected:
  // The steps of Replace, virtual so that a test can fail each in turn.
  virtual bool Write(const FileDescriptor& file, std::string_view contents);
  virtual bool Sync(const FileDescriptor& fileOrFolder);
  virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace Boltrix3D
