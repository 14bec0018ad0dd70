/*
 * Turns colour names into ScrewColor values and those into display colours, falling back to red or
 * white with a warning.
 */
#include "Game/StoryLevel/ScrewColorPalette.h"

#include <algorithm>
#include <cctype>

#include "Platform/Log.h"

namespace Boltrix3D {

Color ScrewColorPalette::GetColor(ScrewColor screwColor) const {
  // Filled once and then kept, so later changes to `entries` have no effect.
  if (_lookup.empty())
    for (const Entry& entry : entries) _lookup[entry.screwColor] = entry.color;
  if (const auto found = _lookup.find(screwColor); found != _lookup.end()) return found->second;
  Log::Warning("⚠️ ScrewColorPalette: No color entry for '{}', returning white.", ColorName(screwColor));
  return kWhite;
}

ScrewColor ColorMapper::ParseColor(std::string_view name) {
  // Taken as unsigned because std::tolower is undefined for negative values other than EOF.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  // The index becomes the enum value, so kColorNames must keep the order of ScrewColor.
  for (int number = 0; number < kColorCount; ++number)
    if (std::ranges::equal(name, kColorNames[number], {}, lower, lower)) return static_cast<ScrewColor>(number);

  // True for a name without letters too, so "" and blanks share this message.
  if (std::ranges::all_of(name, [](unsigned char letter) { return std::isspace(letter); }))
    Log::Warning("⚠️ ColorMapper: Empty color string, defaulting to Red.");
  else
    Log::Warning("⚠️ ColorMapper: Unknown color '{}', defaulting to Red.", name);
  return ScrewColor::Red;
}

Color ColorMapper::ToDisplayColor(ScrewColor color, const ScrewColorPalette* palette) {
  if (palette) return palette->GetColor(color);
  Log::Warning("⚠️ ColorMapper: Palette not assigned, returning white.");
  return kWhite;
}

}  // namespace Boltrix3D
