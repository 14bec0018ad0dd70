/*
 * Checks which texts count as web links and how text is escaped for use in a URL.
 */
#include "Platform/Url.h"

#include <gtest/gtest.h>

namespace Boltrix3D {
namespace {

using namespace std::string_view_literals;

TEST(UrlTest, OnlyPlainWebAddressesAreWebLinks) {
  for (const char* link : {"https://example.com", "HTTP://example.com/a?b=c&d=%20#e"})
    EXPECT_TRUE(IsWebLink(link)) << link;
  // The views keep their full length. As a C string the last text would end at its zero byte and
  // pass for a plain address.
  for (const auto link : {""sv, "https://"sv, "https:///etc"sv, "example.com"sv, "file:///etc/passwd"sv,
                          "javascript:alert(1)"sv, "mailto:a@example.com"sv, "--help"sv, " https://example.com"sv,
                          "https://example.com/ --flag"sv, "https://example.com\n"sv, "https://example.com\0x"sv}) {
    EXPECT_FALSE(IsWebLink(link)) << link;
  }
}

TEST(UrlTest, EscapesAllButUnreservedCharacters) {
  // Escaping works on UTF-8 bytes, so é becomes two escapes, %C3%A9.
  EXPECT_EQ(EscapeURL("Level: 42\nA+z&=/é-_.~"), "Level%3A%2042%0AA%2Bz%26%3D%2F%C3%A9-_.~");
}

}  // namespace
}  // namespace Boltrix3D
