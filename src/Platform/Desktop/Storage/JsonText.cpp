/*
 * Parses and prints JSON without throwing on malformed text. Each text passes a depth check before
 * the parser builds anything from it, and only an object gets through, so callers have a single
 * failure to handle, nullopt.
 */
#include "Platform/Desktop/Storage/JsonText.h"

#include <nlohmann/json.hpp>

#include "Platform/Desktop/Storage/Disk.h"

namespace Boltrix3D {
namespace {

// Looks at the text itself, so that nothing is built from a hostile one.
bool NestsTooDeeply(std::string_view text) {
  constexpr int kMaxDepth = 32;
  int depth = 0;
  bool inString = false;
  // Stops as soon as the 33rd level opens; 32 levels still pass.
  for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that \" does not end the string.
      if (c == '\\') ++i;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return depth > kMaxDepth;
}

}  // namespace

std::optional<nlohmann::json> ParseJsonObject(std::string_view text) {
  if (NestsTooDeeply(text)) return std::nullopt;
  // Malformed text gives a discarded value, for which is_object is false too.
  auto value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!value.is_object()) return std::nullopt;
  return value;
}

std::optional<nlohmann::json> ReadJsonObject(const std::filesystem::path& file) {
  return ParseJsonObject(ReadSmallFile(file).value_or(""));
}

std::string PrintJson(const nlohmann::json& value, int indent) {
  return value.dump(indent, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Boltrix3D
