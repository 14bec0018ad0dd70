#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Core/ScrewColor.h"
#include "Engine/Math/Color.h"

namespace Boltrix3D {

// The paint of each screw colour in story levels.
struct ScrewColorPalette {
  struct Entry {
    ScrewColor screwColor = ScrewColor::Red;
    Color color;
  };

  std::vector<Entry> entries = {{ScrewColor::Red, {1, 0.2f, 0.2f}},       {ScrewColor::Blue, {0.2f, 0.4f, 1}},
                                {ScrewColor::Green, {0.2f, 0.8f, 0.2f}},  {ScrewColor::Yellow, {1, 0.9f, 0.1f}},
                                {ScrewColor::Purple, {0.6f, 0.2f, 0.8f}}, {ScrewColor::Pink, {1, 0.4f, 0.7f}},
                                {ScrewColor::Orange, {1, 0.6f, 0.1f}},    {ScrewColor::Cyan, {0.1f, 0.8f, 0.9f}}};

  // The last entry for that colour; white, with a warning, if there is none. The first call reads `entries`.
  Color GetColor(ScrewColor screwColor) const;

 private:
  mutable std::map<ScrewColor, Color> _lookup;
};

struct ColorMapper {
  static inline std::shared_ptr<const ScrewColorPalette> Palette;

  // Ignores letter case. Anything that is not a colour's name is red, with a warning.
  static ScrewColor ParseColor(std::string_view name);
  // White, with a warning, without a palette.
  static Color ToDisplayColor(ScrewColor color, const ScrewColorPalette* palette = Palette.get());
};

}  // namespace Boltrix3D
