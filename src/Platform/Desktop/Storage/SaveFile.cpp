#include "Platform/Desktop/Storage/SaveFile.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Platform/Desktop/Storage/JsonText.h"
#include "Platform/Log.h"

namespace Boltrix3D {
namespace {

bool FitsInt(const nlohmann::json& value) {
  return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
         value.get<double>() <= std::numeric_limits<int>::max();
}

// A value of any other type is left out, so it reads as its default.
std::optional<SavedValues> ReadValues(const std::filesystem::path& file) {
  const auto object = ReadJsonObject(file);
  if (!object) return std::nullopt;
  SavedValues values;
  for (const auto& [key, value] : object->items()) {
    if (value.is_string()) values.emplace(key, value.get<std::string>());
    if (FitsInt(value)) values.emplace(key, value.get<int>());
  }
  return values;
}

void SetAsideIfPresent(const std::filesystem::path& file) {
  const std::filesystem::path aside = file.native() + ".damaged";
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  if (!error) Log::Warning("A damaged save was set aside as {}", aside.native());
}

}  // namespace

std::string PrintSavedValues(const SavedValues& values, int indent) {
  auto object = nlohmann::json::object();
  for (const auto& entry : values) std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
  return PrintJson(object, indent);
}

// The folder itself is locked, since a full disk would have no room for a lock file.
SaveFile::SaveFile(const std::filesystem::path& folder, std::shared_ptr<Disk> disk)
    : lockedFolder_(folder, O_RDONLY | O_DIRECTORY),
      file_(folder / "preferences.json"),
      lastGoodCopy_(folder / "preferences.json.good"),
      disk_(std::move(disk)) {
  if (!lockedFolder_.TryLock()) {
    throw std::runtime_error(
        fmt::format("Boltrix 3D is already running with the saved game in {}. Close it first.", folder.native()));
  }
}

SavedValues SaveFile::Load() {
  if (auto values = ReadValues(file_)) return std::move(*values);
  SetAsideIfPresent(file_);
  if (auto values = ReadValues(lastGoodCopy_)) {
    Log::Warning("Carrying on from the last good save");
    Save(*values);
    return std::move(*values);
  }
  SetAsideIfPresent(lastGoodCopy_);
  return {};
}

bool SaveFile::Save(const SavedValues& values) {
  const std::string text = PrintSavedValues(values, 2) + '\n';
  if (!disk_->Replace(file_, text)) return false;
  // Should this fail, the older copy stays, which is still a good one.
  disk_->Replace(lastGoodCopy_, text);
  return true;
}

}  // namespace Boltrix3D
