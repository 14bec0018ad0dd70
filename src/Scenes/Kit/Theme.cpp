/*
 * Looks up a hue's sprite suffix and outline colour in one table.
 */
#include "Scenes/Kit/Theme.h"

namespace Boltrix3D::Theme {

namespace {

// Found by the numeric value of Hue without a range check, so a new hue needs its entry at the
// same position.
struct Paint {
  const char* name;
  std::uint32_t ink;
};

// In the order of Hue.
constexpr Paint kPaints[] = {{"green", 0x17692a},  {"blue", 0x1d3c8f},   {"purple", 0x4a1c80},
                             {"orange", 0x8c3f08}, {"red", 0x7d1630},    {"yellow", 0x8a5200},
                             {"grey", 0x474f73},   {"violet", 0x2e2785}, {"white", 0x22306b}};

}  // namespace

std::string InHue(std::string_view sprite, Hue hue) {
  return std::string(sprite) + "-" + kPaints[static_cast<int>(hue)].name;
}

Color InkOn(Hue hue) { return Color::Hex(kPaints[static_cast<int>(hue)].ink); }

}  // namespace Boltrix3D::Theme
