#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Math/Rect.h"
#include "Engine/Runtime/Subsystem.h"

namespace Boltrix3D {

// Lengths are in ems.
struct Glyph {
  Rect quad;  // from the pen on the baseline; empty for a blank
  Rect uv;
  float advance = 0;
};

// The game's one typeface, as distance fields in an atlas: sharp at any size, and an outline is only another edge.
class Font : public Subsystem<Font> {
 public:
  static constexpr int kAtlasSide = 2048;
  // How far, in ems, a field reaches beyond its letter.
  static constexpr float kSpread = 1.0f / 6;
  static constexpr float kCapHeight = 0.73f;

  struct AtlasRows {
    int first = 0, count = 0;
    const std::uint8_t* pixels = nullptr;
  };

  Font();
  ~Font();

  // A character that the font lacks, or that no longer fits the atlas, is a question mark.
  const Glyph& GlyphOf(char32_t character);
  // Draws the Latin letters ahead of their use, so that no frame has to.
  void Prepare();

  // The rows written since the last call.
  AtlasRows TakeChangedRows();

 private:
  struct Face;

  bool Rasterize(char32_t character, Glyph& glyph);
  bool Store(const std::vector<std::uint8_t>& field, int width, int height, Rect& uv);

  std::unique_ptr<Face> face_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::vector<std::uint8_t> atlas_;  // grows by rows
  int shelfX_ = 0, shelfY_ = 0, firstChangedRow_ = kAtlasSide;
};

}  // namespace Boltrix3D
