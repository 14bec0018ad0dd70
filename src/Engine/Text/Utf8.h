#pragma once

#include <string>
#include <string_view>

namespace Boltrix3D {

// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
// The same into `decoded`, whose room is kept.
void DecodeUtf8(std::string_view text, std::u32string& decoded);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace Boltrix3D
