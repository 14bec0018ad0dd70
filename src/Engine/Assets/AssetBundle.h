#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Boltrix3D {

// Named assets from a ZIP file, held in memory. Names are only keys: nothing is ever unpacked to the disk.
class AssetBundle {
 public:
  static constexpr std::size_t kMostBytes = 64 << 20;  // of the file, and of all that it unpacks to

  // Reads and checks the whole file, which may come from outside. Throws when it is missing, damaged or too big.
  // Blocks; safe on any thread.
  explicit AssetBundle(const std::filesystem::path& file);

  // Null when there is no such asset.
  const std::string* Find(std::string_view name) const;

 private:
  std::map<std::string, std::string, std::less<>> assets_;
};

}  // namespace Boltrix3D
