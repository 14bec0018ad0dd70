#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "Engine/Text/TextLayout.h"

namespace Boltrix3D {

// How wide each line of a laid-out text is drawn, from the top.
inline std::vector<float> LineWidths(const TextLayout& layout) {
  std::vector<Rect> glyphs;
  for (const PlacedGlyph& glyph : layout.glyphs) glyphs.push_back(glyph.quad);
  std::ranges::sort(glyphs, std::greater{}, [](const Rect& glyph) { return glyph.Centre().y; });
  std::vector<Rect> lines;
  for (const Rect& glyph : glyphs)
    if (lines.empty() || lines.back().Centre().y - glyph.Centre().y > layout.fontSize / 2)
      lines.push_back(glyph);
    else
      lines.back() = lines.back().Including(glyph.min).Including(glyph.max);
  std::vector<float> widths;
  for (const Rect& line : lines) widths.push_back(line.Size().x);
  return widths;
}

// The shortest line over the longest: low when a word is left alone on a line.
inline float EvennessOfLines(const TextLayout& layout) {
  const auto [shortest, longest] = std::ranges::minmax(LineWidths(layout));
  return shortest / longest;
}

}  // namespace Boltrix3D
