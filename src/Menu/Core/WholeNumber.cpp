/*
 * Strips the blanks and lets from_chars read the rest.
 */
#include "Menu/Core/WholeNumber.h"

#include <charconv>

namespace Boltrix3D {

std::optional<int> ParseWholeNumber(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  // from_chars takes a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Refuses an overflow, a text without digits, and leftovers such as the "x" of "12x".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace Boltrix3D
