/*
 * Checks the packer through its results: where sprites land, what surrounds them and how large the
 * pages get. Sprites of one plain colour make any overlap or bleeding visible as a wrong pixel.
 */
#include "atlas/Atlas.h"

#include <gtest/gtest.h>

namespace Boltrix3D::Art {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};

// Whether the sprite's place, margins included, holds nothing but its one colour.
bool IsIntact(const Image& page, const Placement& place, const Image& sprite) {
  // At checks no bounds, so the far margins must be known to lie on the page first.
  if (place.x + sprite.width + kMargin > page.width || place.y + sprite.height + kMargin > page.height) return false;
  for (int y = -kMargin; y < sprite.height + kMargin; ++y) {
    for (int x = -kMargin; x < sprite.width + kMargin; ++x) {
      if (page.At(place.x + x, place.y + y) != sprite.At(0, 0)) return false;
    }
  }
  return true;
}

TEST(Atlas, OverflowsOntoNewPagesAndKeepsEverySpriteAlignedAndApart) {
  std::vector<Image> sprites;
  // Sizes run from 1x690 to 664x417, about 6.7 million pixels together against 4.2 million on a
  // page, so one page cannot do. Each sprite has its own shade of red, which tells neighbours
  // apart.
  for (std::uint8_t i = 0; i < 40; ++i) sprites.emplace_back(1 + i * 17, 690 - i * 7, Pixel{i, 0, 0, 255});

  const Atlas atlas = Pack(sprites);

  EXPECT_GT(atlas.pages.size(), 1u);
  for (const Image& page : atlas.pages) {
    EXPECT_LE(std::max(page.width, page.height), kMaxPageSize);
    // The sum is 0 only when both sides are multiples of 8.
    EXPECT_EQ(page.width % 8 + page.height % 8, 0);
  }
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Placement& place = atlas.placements[i];
    EXPECT_EQ(place.x % kMargin + place.y % kMargin, 0) << i;
    EXPECT_TRUE(IsIntact(atlas.pages[place.page], place, sprites[i])) << i;
  }
}

TEST(Atlas, GivesABackdropAnOpaquePageAndRefusesWhatFitsNone) {
  // The backdrop has 643,203 pixels, over the 490,000 that may share a page. The small sprite is
  // fully transparent, so its page cannot be opaque.
  const Atlas atlas = Pack({Image(10, 10), Image(801, 803, kRed)});
  EXPECT_FALSE(atlas.pages[atlas.placements[0].page].IsOpaque());
  EXPECT_TRUE(atlas.pages[atlas.placements[1].page].IsOpaque());

  // 2040 pixels and two margins of 4 make exactly 2048; one pixel more has to throw.
  EXPECT_EQ(Pack({Image(kMaxPageSize - 2 * kMargin, 1)}).pages[0].width, kMaxPageSize);
  EXPECT_THROW(Pack({Image(kMaxPageSize - 2 * kMargin + 1, 1)}), std::runtime_error);
}

TEST(Atlas, LeavesNoBlackBesideAShape) {
  Image dot(9, 9);
  dot.At(4, 4) = kRed;
  const Atlas atlas = Pack({dot});
  // This pixel lies three left of the dot and three below it. It takes the dot's red but stays
  // invisible.
  EXPECT_EQ(atlas.pages[0].At(atlas.placements[0].x + 1, atlas.placements[0].y + 7), (Pixel{255, 0, 0, 0}));
}

}  // namespace
}  // namespace Boltrix3D::Art
