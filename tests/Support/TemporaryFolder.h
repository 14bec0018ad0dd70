/*
 * Gives a test its own directory for as long as the object lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Boltrix3D {

// A fresh folder that is removed again, with all that it holds.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so it needs a string it may change.
    std::string name = std::filesystem::temp_directory_path() / "boltrix-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("No temporary folder could be made");
    path_ = name;
  }
  // Two copies would both remove the same folder.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    // With an error code the removal does not throw from the destructor; a failure is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace Boltrix3D
