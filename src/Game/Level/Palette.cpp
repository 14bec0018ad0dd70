/*
 * Turns the colour of an entry into a Color, trying the palette's names before the hexadecimal
 * form. ReadColor settles which field applies to a copy and ColorFrom translates that one field.
 */
#include "Game/Level/Palette.h"

#include <charconv>

namespace Boltrix3D {
namespace {

constexpr std::size_t kLongestCycle = 16;

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

// Soft enough for every screw colour to stand out on them; the last few are for small accents.
constexpr NamedColor kPalette[] = {
    {"white", 0xfffdf8},  {"cream", 0xfff0d2},  {"sand", 0xf5dcae},  {"wood", 0xeabf8a},  {"caramel", 0xd6a070},
    {"cocoa", 0xa97c62},  {"butter", 0xffe9a0}, {"gold", 0xfbd277},  {"peach", 0xffcf9f}, {"apricot", 0xffb784},
    {"coral", 0xffa08f},  {"cherry", 0xf58585}, {"blush", 0xffd3cc}, {"rose", 0xffb5c9},  {"lilac", 0xdcc4f7},
    {"violet", 0xb5a3ec}, {"ice", 0xd6f1ff},    {"sky", 0xa5d8fa},   {"denim", 0x8aaee8}, {"aqua", 0xa2e8e4},
    {"teal", 0x74c7c2},   {"mint", 0xb4ebcd},   {"lime", 0xd3eda0},  {"leaf", 0x96d696},  {"moss", 0x74b587},
    {"cloud", 0xe4e8f4},  {"steel", 0xb6c0da},  {"slate", 0x8390b8}, {"navy", 0x56608f},  {"ink", 0x2f3560},
};

Color ColorFrom(const JsonField& field) {
  const std::string text = field.Text();
  for (const auto& [name, rgb] : kPalette) {
    if (name == text) return Color::Hex(rgb);
  }
  std::uint32_t rgb = 0;
  const char* end = text.data() + text.size();
  // The length is tested first, so the later tests can rely on seven characters. Parsing has to
  // reach the very end: "#12g456" stops at the g and is refused. Six digits cannot overflow 32
  // bits.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
    field.Fail("unknown colour \"" + text + '"');
  }
  return Color::Hex(rgb);
}

}  // namespace

Color ReadColor(const JsonField& entry, std::size_t copy, Color fallback) {
  const auto color = entry.Find("color");
  if (!color) return fallback;
  if (!color->IsList()) return ColorFrom(*color);
  const auto cycle = color->Items(1, kLongestCycle);
  // Wraps round: with three colours, copy 5 takes index 2. Asking for at least one item keeps the
  // divisor from being zero.
  return ColorFrom(cycle[copy % cycle.size()]);
}

}  // namespace Boltrix3D
