/*
 * Looks up keys in the game's string table and raises the found text, or its fallback, as a toast
 * event.
 */
#include "Core/Text/BoltrixTable.h"

#include "Core/ActionManager.h"
#include "Engine/Localization/Localization.h"

namespace Boltrix3D::BoltrixTable {

std::string Text(std::string_view key, std::string_view fallback) {
  const std::string* entry = Localization::Find("BoltrixTable", key);
  // Returns a copy, so the result does not depend on the table's entry.
  return entry ? *entry : std::string(fallback);
}

void ShowToast(std::string_view key, std::string_view fallback) {
  ActionManager::ShowMessageDialog.Raise(Text(key, fallback));
}

}  // namespace Boltrix3D::BoltrixTable
