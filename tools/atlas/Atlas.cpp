/*
 * Arranges sprites on pages and copies their pixels there, each inside a cell that includes its
 * margins. Large sprites get a page at once, while the others wait and are taken a pageful at a
 * time until none is left. A cell carries its sprite's index as its id, which leads from the
 * packed position back to the picture and its placement.
 */
#include "atlas/Atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

namespace Boltrix3D::Art {
namespace {

constexpr int kPageSizeStep = 8;
constexpr int kLargestSharedArea = 700 * 700;

// A sprite with its margins. Every size is a multiple of `kMargin`, so every position is one too.
using Cell = stbrp_rect;

// For example, 13 with a step of 8 becomes (13 + 7) / 8 * 8 = 16, while 16 stays 16.
int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

Cell CellFor(const Image& sprite, int index, int step) {
  // A 10x10 sprite needs 18 pixels with its margins and gets 20 at a step of 4. The position stays
  // 0, 0 until the packer sets it.
  return {.id = index, .w = RoundUp(sprite.width + 2 * kMargin, step), .h = RoundUp(sprite.height + 2 * kMargin, step)};
}

// Positions as many of `waiting` as fit on one page, and moves those into the result.
std::vector<Cell> TakePageful(std::vector<Cell>& waiting) {
  stbrp_context context;
  // With as many nodes as the page is wide, the packer need not round widths up.
  std::vector<stbrp_node> nodes(kMaxPageSize);
  stbrp_init_target(&context, kMaxPageSize, kMaxPageSize, nodes.data(), std::ssize(nodes));
  stbrp_pack_rects(&context, waiting.data(), std::ssize(waiting));

  // Cells without a place move to the front and stay in `waiting`; the packed ones behind them are
  // cut off and returned.
  const auto packed =
      std::stable_partition(waiting.begin(), waiting.end(), [](const Cell& cell) { return !cell.was_packed; });
  std::vector<Cell> cells(packed, waiting.end());
  waiting.erase(packed, waiting.end());
  return cells;
}

void FillCell(Image& page, const Cell& cell, Image sprite) {
  // Works on this function's own copy of the sprite, and before the copying below, so that the
  // margins repeat the spread colour too.
  SpreadColor(sprite, 2 * kMargin);
  for (int y = 0; y < cell.h; ++y) {
    for (int x = 0; x < cell.w; ++x) {
      // Clamping repeats the edge: for a sprite 10 wide in a cell of 20, columns 0 to 3 repeat its
      // column 0 and columns 14 to 19 its column 9.
      page.At(cell.x + x, cell.y + y) =
          sprite.At(std::clamp(x - kMargin, 0, sprite.width - 1), std::clamp(y - kMargin, 0, sprite.height - 1));
    }
  }
}

void AddPage(Atlas& atlas, const std::vector<Cell>& cells, const std::vector<Image>& sprites) {
  int width = 0, height = 0;
  for (const Cell& cell : cells) {
    width = std::max(width, cell.x + cell.w);
    height = std::max(height, cell.y + cell.h);
  }

  const int index = std::ssize(atlas.pages);
  // The page is cut down to what its cells use. Rounding cannot exceed the largest page, as 2048
  // is itself a multiple of 8.
  Image& page = atlas.pages.emplace_back(RoundUp(width, kPageSizeStep), RoundUp(height, kPageSizeStep));
  for (const Cell& cell : cells) {
    FillCell(page, cell, sprites[cell.id]);
    atlas.placements[cell.id] = {index, cell.x + kMargin, cell.y + kMargin};
  }
}

}  // namespace

bool FitsOnPage(const Image& sprite) { return std::max(sprite.width, sprite.height) + 2 * kMargin <= kMaxPageSize; }

Atlas Pack(const std::vector<Image>& sprites) {
  // Checked before any packing: a cell too large for an empty page would never leave `waiting`,
  // and the loop below would not end.
  if (!std::ranges::all_of(sprites, FitsOnPage)) throw std::runtime_error("a sprite is larger than a page");

  // Sized in advance because pages fill the placements by index, not in order.
  Atlas atlas{.placements = std::vector<Placement>(sprites.size())};
  std::vector<Cell> waiting;
  for (int index = 0; index < std::ssize(sprites); ++index) {
    const Image& sprite = sprites[index];
    if (sprite.width * sprite.height > kLargestSharedArea) {
      // The cell covers the whole page, so that an opaque backdrop makes an opaque page.
      AddPage(atlas, {CellFor(sprite, index, kPageSizeStep)}, sprites);
    } else {
      waiting.push_back(CellFor(sprite, index, kMargin));
    }
  }
  while (!waiting.empty()) AddPage(atlas, TakePageful(waiting), sprites);
  return atlas;
}

}  // namespace Boltrix3D::Art
