#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Runtime/Subsystem.h"
#include "Engine/Scene/Event.h"

namespace Boltrix3D {

// The string tables, read at start-up. A table is the folder strings/<name>/; each file in it maps keys to their
// texts by locale code.
class Localization : public Subsystem<Localization> {
 public:
  Localization();

  // The first is selected at the start.
  static const std::vector<std::string>& Locales() { return Get().locales_; }
  static const std::string& SelectedLocale() { return Get().selected_; }
  // False, and nothing changes, when there is no locale with exactly that code.
  static bool SelectLocale(std::string_view code);
  static Event<>& LocaleChanged() { return Get().localeChanged_; }

  // The text in the selected locale; null when the table, the entry or that translation is missing.
  static const std::string* Find(std::string_view table, std::string_view key);

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  std::vector<std::string> locales_;
  std::string selected_;
  ByName<ByName<ByName<std::string>>> texts_;  // by table, key and locale
  Event<> localeChanged_;
};

}  // namespace Boltrix3D
