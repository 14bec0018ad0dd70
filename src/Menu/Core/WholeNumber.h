#pragma once

#include <optional>
#include <string_view>

namespace Boltrix3D {

// The number in `text`, which may have a sign and blanks around it; nothing for anything else.
std::optional<int> ParseWholeNumber(std::string_view text);

// For numbers from a saved game, which may hold anything: `value` if it is from 0 to `count` - 1, else 0.
constexpr int IndexOrZero(int value, long long count) { return value >= 0 && value < count ? value : 0; }

}  // namespace Boltrix3D
