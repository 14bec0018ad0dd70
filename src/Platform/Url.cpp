/*
 * Recognises web and mail links and percent-encodes text, working byte by byte on ASCII rules
 * alone.
 */
#include "Platform/Url.h"

#include <fmt/core.h>

#include <algorithm>

namespace Boltrix3D {
namespace {

// The <cctype> forms follow the locale, which addresses do not.
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsLetterOrDigit(char c) { return (ToLower(c) >= 'a' && ToLower(c) <= 'z') || (c >= '0' && c <= '9'); }
// Unsigned, or the bytes of UTF-8 letters could turn negative and count as control characters.
bool IsBlankOrControl(unsigned char c) { return c <= ' ' || c == 0x7F; }

bool IsLinkAfter(std::string_view prefix, std::string_view link) {
  return link.size() > prefix.size() && std::ranges::equal(link.substr(0, prefix.size()), prefix, {}, ToLower) &&
         link[prefix.size()] != '/' && std::ranges::none_of(link, IsBlankOrControl);
}

std::string Escape(std::string_view text, std::string_view keptMarks) {
  std::string escaped;
  for (const char c : text) {
    if (IsLetterOrDigit(c) || keptMarks.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      // One escape for each byte: "é" in UTF-8 is C3 A9 and becomes %C3%A9.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace

bool IsWebLink(std::string_view link) { return IsLinkAfter("https://", link) || IsLinkAfter("http://", link); }

bool IsMailLink(std::string_view link) { return IsLinkAfter("mailto:", link); }

std::string EscapeURL(std::string_view text) { return Escape(text, "-._~"); }

std::string FileUrl(const std::filesystem::path& path) { return "file://" + Escape(path.generic_string(), "-._~/"); }

}  // namespace Boltrix3D
