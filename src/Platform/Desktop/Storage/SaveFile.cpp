#include "Platform/Desktop/Storage/SaveFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Platform/Desktop/Storage/JsonText.h"
#include "Platform/Log.h"

namespace Boltrix3D {
namespace {

constexpr const char* kChecksumKey = "checksum";
constexpr const char* kValuesKey = "values";

// FNV-1a, which any change of a single byte is certain to change.
std::string Checksum(std::string_view text) {
  std::uint64_t digest = 0xcbf29ce484222325;
  for (const unsigned char byte : text) digest = (digest ^ byte) * 0x100000001b3;
  return fmt::format("{:016x}", digest);
}

nlohmann::json ToObject(const SavedValues& values) {
  auto object = nlohmann::json::object();
  for (const auto& entry : values) std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
  return object;
}

// Saves from before checksums hold nothing but numbers and texts.
bool IsFlat(const nlohmann::json& save) {
  return std::ranges::all_of(save, [](const nlohmann::json& value) { return value.is_number() || value.is_string(); });
}

// A damaged save may still parse, with a letter of a key or a digit of a value changed, so each carries the checksum of
// its values. Either member marks such a save, so that damage to the other's name is caught too; one with neither is
// taken as it is only if it has the form of a save from before checksums, since damage to both names leaves neither.
std::optional<nlohmann::json> CheckedValues(const nlohmann::json& save) {
  if (!save.contains(kChecksumKey) && !save.contains(kValuesKey))
    return IsFlat(save) ? std::optional(save) : std::nullopt;
  const auto values = save.find(kValuesKey);
  const auto checksum = save.find(kChecksumKey);
  if (values == save.end() || checksum == save.end() || !values->is_object() ||
      *checksum != Checksum(PrintJson(*values)))
    return std::nullopt;
  return *values;
}

bool FitsInt(const nlohmann::json& value) {
  return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
         value.get<double>() <= std::numeric_limits<int>::max();
}

// A value of any other type is left out, so it reads as its default.
std::optional<SavedValues> ReadValues(const std::filesystem::path& file) {
  const auto save = ReadJsonObject(file);
  const auto object = save ? CheckedValues(*save) : std::nullopt;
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

std::string PrintSavedValues(const SavedValues& values, int indent) { return PrintJson(ToObject(values), indent); }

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
  Disk::RemoveLeftovers(folder);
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
  const nlohmann::json object = ToObject(values);
  const nlohmann::json save = {{kChecksumKey, Checksum(PrintJson(object))}, {kValuesKey, object}};
  const std::string text = PrintJson(save, 2) + '\n';
  if (!disk_->Replace(file_, text)) return false;
  // Should this fail, the older copy stays, which is still a good one.
  disk_->Replace(lastGoodCopy_, text);
  return true;
}

}  // namespace Boltrix3D
