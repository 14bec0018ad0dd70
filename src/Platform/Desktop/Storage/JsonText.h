#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Boltrix3D {

// The object that `text` holds. Nothing for anything else, or for nesting deep enough to endanger the stack of
// whatever copies or prints the object later.
std::optional<nlohmann::json> ParseJsonObject(std::string_view text);
std::optional<nlohmann::json> ReadJsonObject(const std::filesystem::path& file);

// On one line unless `indent` is given. Bytes that are not UTF-8 become the replacement character.
std::string PrintJson(const nlohmann::json& value, int indent = -1);

}  // namespace Boltrix3D
