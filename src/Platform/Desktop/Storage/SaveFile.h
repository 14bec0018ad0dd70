#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "Platform/Desktop/Storage/Disk.h"
#include "Platform/Desktop/Storage/FileDescriptor.h"

namespace Boltrix3D {

using SavedValue = std::variant<int, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

std::string PrintSavedValues(const SavedValues& values, int indent = -1);

// preferences.json and its last good copy, in a folder that no other process may use meanwhile.
class SaveFile {
 public:
  // Throws std::runtime_error when a second copy of the game holds the folder.
  SaveFile(const std::filesystem::path& folder, std::shared_ptr<Disk> disk);

  // Sets a damaged save aside, and puts the last good copy in its place.
  SavedValues Load();
  bool Save(const SavedValues& values);

 private:
  const FileDescriptor lockedFolder_;
  const std::filesystem::path file_, lastGoodCopy_;
  const std::shared_ptr<Disk> disk_;
};

}  // namespace Boltrix3D
