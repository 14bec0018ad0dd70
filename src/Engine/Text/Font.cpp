/*
 * Draws each character once at a fixed size, turns its coverage into a distance field and packs
 * that into a shared atlas. GlyphOf is the way in: on a miss in glyphs_, Rasterize measures,
 * renders and pads the letter, and Store finds it room on a shelf of the atlas. Store also notes
 * the first row it touched, from which TakeChangedRows later reports.
 */
#include "Engine/Text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "Engine/Assets/Files.h"
#include "Engine/Text/DistanceField.h"

namespace Boltrix3D {

namespace {

constexpr int kEm = 72;
// 72 / 6 = 12 pixels. It is also the spread given to CoverageToDistance, so the field has room to
// fade to 0 within the border.
constexpr int kPadding = static_cast<int>(kEm * Font::kSpread);

// The smallest rectangle of an ARGB surface that holds all its ink.
SDL_Rect InkOf(const SDL_Surface& surface, auto alphaAt) {
  int left = surface.w, top = surface.h, right = -1, bottom = -1;
  for (int y = 0; y < surface.h; ++y)
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  // Without ink, right is still -1 and left the full width, so the resulting width is not
  // positive; Rasterize tests for that.
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

struct Font::Face {
  TTF_Font* font = nullptr;

  ~Face() {
    TTF_CloseFont(font);
    TTF_Quit();
  }
};

Font::Font() : face_(std::make_unique<Face>()) {
  if (TTF_Init() == 0) face_->font = TTF_OpenFont(PackagedPath("fonts/Text.otf").c_str(), kEm);
  if (!face_->font) throw std::runtime_error(std::string("the game's font cannot be read: ") + TTF_GetError());
  TTF_SetFontHinting(face_->font, TTF_HINTING_NONE);
  TTF_SetFontKerning(face_->font, 0);
  // Has to be there before any other character: GlyphOf falls back on it through at(), which
  // throws if it is missing.
  GlyphOf('?');
}

Font::~Font() = default;

const Glyph& Font::GlyphOf(char32_t character) {
  if (const auto known = glyphs_.find(character); known != glyphs_.end()) return known->second;
  Glyph glyph;
  // A rejected character keeps its own copy of the question mark, so it is tried only once.
  // References handed out stay valid, as a growing map moves no entry and none is erased.
  return glyphs_[character] = Rasterize(character, glyph) ? glyph : glyphs_.at('?');
}

void Font::Prepare() {
  for (char32_t character = ' '; character <= '~'; ++character) GlyphOf(character);
}

bool Font::Rasterize(char32_t character, Glyph& glyph) {
  int minX = 0, advance = 0;
  if (!TTF_GlyphIsProvided32(face_->font, character) ||
      TTF_GlyphMetrics32(face_->font, character, &minX, nullptr, nullptr, nullptr, &advance) != 0)
    return false;
  glyph.advance = static_cast<float>(advance) / kEm;

  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(face_->font, character, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return true;
  const auto alphaAt = [&](int x, int y) {
    return static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
  };
  const SDL_Rect ink = InkOf(*surface, alphaAt);
  // A blank still succeeds: it keeps its advance and an empty quad, and takes no room in the
  // atlas.
  if (ink.w <= 0) return true;

  const int width = ink.w + 2 * kPadding, height = ink.h + 2 * kPadding;
  std::vector<std::uint8_t> field(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < ink.h; ++y)
    for (int x = 0; x < ink.w; ++x) field[(y + kPadding) * width + x + kPadding] = alphaAt(ink.x + x, ink.y + y);
  CoverageToDistance(field, width, height, kPadding);

  // The surface starts at the pen, or further left if the letter does, and at the top of the line.
  const Vec2 corner(std::min(minX, 0) + ink.x - kPadding, TTF_FontAscent(face_->font) - ink.y - ink.h - kPadding);
  // With y upwards, the corner is the lower left one. An ascent of 68 and ink 51 high from row 17
  // give 68 - 17 - 51 - 12 = -12, a sixth of an em below the baseline.
  glyph.quad = {corner / float{kEm}, (corner + Vec2(width, height)) / float{kEm}};
  return Store(field, width, height, glyph.uv);
}

bool Font::Store(const std::vector<std::uint8_t>& field, int width, int height, Rect& uv) {
  const int usedRows = static_cast<int>(atlas_.size() / kAtlasSide);
  if (shelfX_ + width > kAtlasSide) {
    shelfX_ = 0;
    shelfY_ = usedRows;
  }
  // Equality fails too, because of the blank row: from row 2000, a height of 47 fits and 48 does
  // not.
  if (shelfY_ + height >= kAtlasSide) return false;
  // One blank row and column keep filtering from reaching a neighbour.
  atlas_.resize(static_cast<std::size_t>(std::max(usedRows, shelfY_ + height + 1)) * kAtlasSide);
  for (std::ptrdiff_t y = 0; y < height; ++y)
    std::copy_n(&field[y * width], width, &atlas_[(shelfY_ + y) * kAtlasSide + shelfX_]);

  // Atlas rows run downwards and the quad's y upwards, so the lower corner takes the field's last
  // row.
  uv = {Vec2(shelfX_, shelfY_ + height) / float{kAtlasSide}, Vec2(shelfX_ + width, shelfY_) / float{kAtlasSide}};
  firstChangedRow_ = std::min(firstChangedRow_, shelfY_);
  shelfX_ += width + 1;
  return true;
}

Font::AtlasRows Font::TakeChangedRows() {
  const int first = std::exchange(firstChangedRow_, kAtlasSide),
            usedRows = static_cast<int>(atlas_.size() / kAtlasSide);
  if (first >= usedRows) return {};
  // Everything from the first changed shelf to the end, unchanged neighbours included. The pointer
  // holds until the next Store, which may reallocate the atlas.
  return {first, usedRows - first, &atlas_[static_cast<std::size_t>(first) * kAtlasSide]};
}

}  // namespace Boltrix3D
