#pragma once

#include <string>
#include <string_view>

// The game's one string table: assets/strings/BoltrixTable.

namespace Boltrix3D::BoltrixTable {

// The entry in the player's language, or `fallback` when it is missing.
std::string Text(std::string_view key, std::string_view fallback);
// Falls back to the key itself.
inline std::string Text(std::string_view key) { return Text(key, key); }

// Shows the entry as a toast in the game scene.
void ShowToast(std::string_view key, std::string_view fallback);

}  // namespace Boltrix3D::BoltrixTable
