#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Boltrix3D {

// Whether `link` is an https or http address with a host, and free of blanks and control characters.
bool IsWebLink(std::string_view link);
bool IsMailLink(std::string_view link);

// Percent-encodes `text` for use as a query value; a blank becomes %20.
std::string EscapeURL(std::string_view text);

// The file: address of an absolute path.
std::string FileUrl(const std::filesystem::path& path);

}  // namespace Boltrix3D
