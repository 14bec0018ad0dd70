#pragma once

#include <string>
#include <vector>

#include "Engine/Text/Font.h"

namespace Boltrix3D {

enum class TextAlign { Left, Centre };

struct PlacedGlyph {
  Rect quad, uv;
};

// A text set inside a box, centred vertically on its capitals.
struct TextLayout {
  struct Request {
    Rect box;
    float fontSize = 0;  // the text shrinks from here until it fits
    TextAlign align = TextAlign::Centre;
    bool wrap = false;
    bool balance = false;  // a wrapped text's lines are made as even as their number allows

    bool operator==(const Request&) const = default;
  };

  // Smaller than this share of its size, a text would look wrong; it overflows instead.
  static constexpr float kSmallestShrink = 0.55f;

  std::vector<PlacedGlyph> glyphs;
  float fontSize = 0;
  Vec2 size{0};
  bool overflows = false;

  void Set(const std::u32string& text, const Request& request);
};

}  // namespace Boltrix3D
