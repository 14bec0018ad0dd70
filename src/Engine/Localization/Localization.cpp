/*
 * Loads the locale list and all text tables when constructed, then answers lookups from memory.
 */
#include "Engine/Localization/Localization.h"

#include <nlohmann/json.hpp>

#include "Engine/Assets/Files.h"

namespace Boltrix3D {

namespace {

// A null map gives null, so Find can nest three lookups and a miss at any level falls through to
// the end.
template <class Map>
const typename Map::mapped_type* Lookup(const Map* map, std::string_view name) {
  if (!map) return nullptr;
  const auto entry = map->find(name);
  return entry == map->end() ? nullptr : &entry->second;
}

}  // namespace

Localization::Localization() {
  locales_ = nlohmann::json::parse(ReadPackaged("strings/locales.json"));
  // At least one locale is required: `at` throws on an empty list.
  selected_ = locales_.at(0);
  for (const auto& table : std::filesystem::directory_iterator(PackagedPath("strings"))) {
    if (!table.is_directory()) continue;
    for (const auto& file : std::filesystem::directory_iterator(table)) {
      ByName<ByName<std::string>> entries = nlohmann::json::parse(ReadFile(file).value());
      // A key that is already in the table keeps its first text, since merge does not overwrite.
      texts_[table.path().filename()].merge(entries);
    }
  }
}

bool Localization::SelectLocale(std::string_view code) {
  Localization& self = Get();
  if (std::ranges::find(self.locales_, code) == self.locales_.end()) return false;
  // The event is raised only on a real change, with the new code already in place.
  if (std::exchange(self.selected_, code) != code) self.localeChanged_.Raise();
  return true;
}

const std::string* Localization::Find(std::string_view table, std::string_view key) {
  return Lookup(Lookup(Lookup(&Get().texts_, table), key), SelectedLocale());
}

}  // namespace Boltrix3D
