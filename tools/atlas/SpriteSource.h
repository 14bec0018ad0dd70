#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Boltrix3D::Art {

// The value of each `{{placeholder}}`.
using Variant = std::map<std::string, std::string>;
using Palette = std::map<std::string, Variant>;

// What every drawing may refer to.
struct SharedArt {
  std::map<std::string, Palette> palettes;
  std::string parts;  // an SVG document whose `<defs>` are added to each drawing
};

// One sprite, ready to be rendered.
struct SpriteSource {
  std::string name;
  std::string svg;
  double width = 0;               // in canvas units
  double height = 0;              // in canvas units
  double scale = 1;               // pixels per unit
  std::array<double, 4> slice{};  // nine-slice borders in units: left, top, right, bottom
};

// The sprites that a drawing stands for: itself, or one for each variant of its palette. Throws if it is malformed.
std::vector<SpriteSource> ExpandDrawing(const std::string& name, const std::string& svg, const SharedArt& shared);

}  // namespace Boltrix3D::Art
