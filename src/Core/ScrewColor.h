#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Boltrix3D {

enum class ScrewColor {
  Red,
  Blue,
  Green,
  Yellow,
  Purple,
  Pink,
  Silver,
  Cyan,
  DarkGreen,
  Orange,
  SaddleBrown,
  DarkSlateBlue
};

// A box takes the screws whose colour has the same name. Level records store these numbers.
enum class BucketColor {
  Red = 0,
  Blue = 1,
  Green = 2,
  Yellow = 3,
  Purple = 4,
  Pink = 5,
  Silver = 6,
  Cyan = 7,
  DarkGreen = 8,
  Orange = 9,
  SaddleBrown = 10,
  DarkSlateBlue = 11,
};

inline constexpr int kColorCount = 12;

inline constexpr std::array<std::string_view, kColorCount> kColorNames{
    "Red",    "Blue", "Green",     "Yellow", "Purple",      "Pink",
    "Silver", "Cyan", "DarkGreen", "Orange", "SaddleBrown", "DarkSlateBlue"};

// The member's name; empty for a number that is none of the twelve.
constexpr std::string_view ColorName(ScrewColor color) {
  const int number = static_cast<int>(color);
  return number >= 0 && number < kColorCount ? kColorNames[number] : std::string_view();
}

constexpr std::string_view ColorName(BucketColor color) { return ColorName(static_cast<ScrewColor>(color)); }

constexpr std::optional<ScrewColor> ScrewColorFromName(std::string_view name) {
  for (int number = 0; number < kColorCount; ++number) {
    if (kColorNames[number] == name) return static_cast<ScrewColor>(number);
  }
  return std::nullopt;
}

}  // namespace Boltrix3D
