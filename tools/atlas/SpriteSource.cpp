/*
 * Turns one drawing into the sprites it describes, one per palette variant or a single one without
 * a palette. The shared parts are inserted first, then placeholders are filled in, and the
 * settings are read last from the finished text. It searches the SVG as plain text rather than
 * parsing it, so the root attributes must use double quotes. Mistakes end as exceptions.
 */
#include "atlas/SpriteSource.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace Boltrix3D::Art {
namespace {

// The text from the first `open` up to the next `close`, without either.
std::optional<std::string> Between(const std::string& text, const std::string& open, const std::string& close) {
  const size_t start = text.find(open);
  if (start == std::string::npos) return std::nullopt;
  const size_t first = start + open.size();
  const size_t end = text.find(close, first);
  if (end == std::string::npos) return std::nullopt;
  return text.substr(first, end - first);
}

std::optional<std::string> RootAttribute(const std::string& svg, const std::string& name) {
  // Looks only inside the first svg tag, so equal attributes on inner elements do not count.
  return Between(Between(svg, "<svg", ">").value_or(""), name + "=\"", "\"");
}

template <size_t Count>
std::array<double, Count> RootNumbers(const std::string& svg, const std::string& name, const std::string& fallback) {
  // The fallback stands in for a missing attribute only; one that is present but too short still
  // throws. An empty fallback makes the attribute compulsory, as with viewBox.
  std::istringstream text(RootAttribute(svg, name).value_or(fallback));
  std::array<double, Count> numbers{};
  for (double& number : numbers) text >> number;
  // After one failed read the later ones fail too, so a single check after the loop is enough.
  if (!text) throw std::runtime_error(fmt::format("{} needs {} number(s)", name, Count));
  return numbers;
}

// The parts go last: of two elements with one id the first counts, so a drawing's own ids are safe.
std::string WithParts(std::string svg, const std::string& parts) {
  // Searches from the end, so a nested svg element is not taken for the root.
  const size_t end = svg.rfind("</svg>");
  if (end == std::string::npos) throw std::runtime_error("the closing </svg> is missing");
  return svg.insert(end, "<defs>" + Between(parts, "<defs>", "</defs>").value_or("") + "</defs>");
}

std::string Substitute(std::string svg, const Variant& variant) {
  // Each turn replaces the first placeholder left, such as {{base}} with #f00, until none is
  // found. Values are searched as well, since the scan starts over each time.
  while (const auto key = Between(svg, "{{", "}}")) {
    const std::string placeholder = "{{" + *key + "}}";
    if (!variant.contains(*key)) throw std::runtime_error("no value for " + placeholder);
    svg.replace(svg.find(placeholder), placeholder.size(), variant.at(*key));
  }
  return svg;
}

SpriteSource Describe(const std::string& name, const std::string& svg) {
  // Only the size is kept; the first two numbers, the origin, stay in the SVG text for the
  // renderer.
  const auto viewBox = RootNumbers<4>(svg, "viewBox", "");
  SpriteSource sprite{.name = name,
                      .svg = svg,
                      .width = viewBox[2],
                      .height = viewBox[3],
                      .scale = RootNumbers<1>(svg, "data-scale", "1")[0],
                      .slice = RootNumbers<4>(svg, "data-slice", "0 0 0 0")};
  // Also catches a scale of zero or below, so the renderer is never asked for an empty picture.
  if (std::min(sprite.width, sprite.height) * sprite.scale < 1) throw std::runtime_error("smaller than a pixel");
  const auto [left, top, right, bottom] = sprite.slice;
  // Borders may meet but not cross: on a width of 8, 4 + 4 passes and 5 + 5 throws.
  if (left + right > sprite.width || top + bottom > sprite.height) {
    throw std::runtime_error("the data-slice borders overlap");
  }
  return sprite;
}

}  // namespace

std::vector<SpriteSource> ExpandDrawing(const std::string& name, const std::string& svg, const SharedArt& shared) {
  // The parts go in before the substitution, so they may use placeholders too. Each drawing must
  // then have values for them, even if it uses none of those parts.
  const std::string whole = WithParts(svg, shared.parts);
  const auto palette = RootAttribute(svg, "data-variants");
  // With no values at all, any placeholder throws.
  if (!palette) return {Describe(name, Substitute(whole, {}))};
  if (!shared.palettes.contains(*palette)) throw std::runtime_error("no palette is called " + *palette);

  std::vector<SpriteSource> sprites;
  for (const auto& [suffix, variant] : shared.palettes.at(*palette)) {
    // Variant "red" of the drawing "flag" becomes "flag-red".
    sprites.push_back(Describe(fmt::format("{}-{}", name, suffix), Substitute(whole, variant)));
  }
  return sprites;
}

}  // namespace Boltrix3D::Art
