#pragma once

#include <optional>
#include <string>

#include "Engine/Math/Color.h"

namespace Boltrix3D {

// The colours that buttons and ribbons are drawn in (assets/art/palettes.json).
enum class Hue { Green, Blue, Purple, Orange, Red, Yellow, Grey, Violet, White };

struct TextStyle {
  float size = 48;
  Color color = kWhite;
  std::optional<Color> bottomColor;
  Color outline = kClear;
  float thinning = 0;
  bool wrap = false;
  bool balance = false;

  constexpr TextStyle Sized(float newSize) const {
    TextStyle style = *this;
    style.size = newSize;
    return style;
  }
  constexpr TextStyle Outlined(Color ink) const {
    TextStyle style = *this;
    style.outline = ink;
    return style;
  }
  constexpr TextStyle Wrapped() const {
    TextStyle style = *this;
    style.wrap = true;
    return style;
  }
  // Wrapped into lines of much the same length.
  constexpr TextStyle Balanced() const {
    TextStyle style = Wrapped();
    style.balance = true;
    return style;
  }
};

namespace Theme {

inline constexpr Color kInk = Color::Hex(0x22306b);
inline constexpr Color kSkyTop = Color::Hex(0x58a6ff), kSkyBottom = Color::Hex(0xc9ecff);
inline constexpr Color kDim = Color::Hex(0x161d4d, 0.8f);
inline constexpr Color kShade = kInk.WithAlpha(0.3f);  // trays and tracks on the sky

// White with an ink outline: reads on anything.
inline constexpr TextStyle kCaption{.size = 56, .outline = kInk};
// Running text on a cream card.
inline constexpr TextStyle kBody{.size = 46, .color = Color::Hex(0x6b4a3a), .thinning = 0.012f, .wrap = true};
// Amounts of coins.
inline constexpr TextStyle kGold{
    .size = 96, .color = Color::Hex(0xfff06a), .bottomColor = Color::Hex(0xffb400), .outline = Color::Hex(0x8a5200)};

inline constexpr float kSmallestTouchTarget = 96;
// The strip at the bottom of the screen that belongs to the banner ad.
inline constexpr float kBannerHeight = 120;

// From the bottom up, among cameras and canvases.
enum DrawOrder { kBackdrop, kModelCamera, kMainCamera, kInterface, kOverlayCamera, kAboveEveryScene };

// "ui/button" in Hue::Green is "ui/button-green".
std::string InHue(std::string_view sprite, Hue hue);
// The outline for a caption on that colour.
Color InkOn(Hue hue);

}  // namespace Theme

}  // namespace Boltrix3D
