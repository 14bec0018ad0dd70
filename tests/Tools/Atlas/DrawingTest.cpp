/*
 * Runs small SVG drawings through expansion and rendering, and checks names, sizes and single
 * pixels. The shared art is a palette of two colours and two parts, one of which has an id that a
 * drawing defines again.
 */
#include <gtest/gtest.h>

#include "atlas/Rasterizer.h"

namespace Boltrix3D::Art {
namespace {

// The shared "own" is black, so a green pixel in the test proves that the drawing's element was
// used.
const SharedArt kShared{
    .palettes = {{"team", {{"blue", {{"base", "#00f"}}}, {"red", {{"base", "#f00"}}}}}},
    .parts = R"(<svg><defs><rect id="tile" width="8" height="8"/><rect id="own" fill="#000"/></defs></svg>)"};

std::vector<SpriteSource> Expand(const std::string& attributes, const std::string& body) {
  return ExpandDrawing("flag", "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes + ">" + body + "</svg>",
                       kShared);
}

TEST(Drawing, RendersEachVariantAtItsScaleWithTheSharedParts) {
  const auto sprites = Expand(R"(viewBox="0 0 16 8" data-scale="0.5" data-slice="1 2 3 4" data-variants="team")",
                              R"(<use href="#tile" fill="{{base}}"/>
                                 <defs><rect id="own" x="8" width="8" height="8" fill="#0f0"/></defs>
                                 <use href="#own"/>)");
  ASSERT_EQ(sprites.size(), 2u);
  // Blue comes before red in the palette, so the second sprite is the red one.
  EXPECT_EQ(sprites[1].name, "flag-red");
  EXPECT_EQ(sprites[1].slice, (std::array<double, 4>{1, 2, 3, 4}));

  const Image red = Rasterize(sprites[1]);
  // 16x8 units at a scale of 0.5 give 8x4 pixels. The tile fills the left four columns and the
  // drawing's own rectangle the right four.
  ASSERT_EQ(std::pair(red.width, red.height), std::pair(8, 4));
  EXPECT_EQ(red.At(1, 1), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(red.At(6, 1), (Pixel{0, 255, 0, 255})) << "a drawing's own id wins over a shared one";
}

TEST(Drawing, MistakesStopTheBuild) {
  // In order: no viewBox, a scale of zero, two slice numbers instead of four, borders of 5 + 5
  // across a width of 8, an unknown palette, a placeholder without a value, and an unclosed tag.
  // The last passes expansion and fails only in the renderer.
  const std::pair<std::string, std::string> mistakes[] = {
      {"", ""},
      {R"(viewBox="0 0 8 8" data-scale="0")", ""},
      {R"(viewBox="0 0 8 8" data-slice="1 2")", ""},
      {R"(viewBox="0 0 8 8" data-slice="5 0 5 0")", ""},
      {R"(viewBox="0 0 8 8" data-variants="nobody")", ""},
      {R"(viewBox="0 0 8 8" data-variants="team")", R"(<g fill="{{typo}}"/>)"},
      {R"(viewBox="0 0 8 8")", "<g>"},
  };
  for (const auto& [attributes, body] : mistakes) {
    // An empty result would not pass as a mistake found, because at() throws std::out_of_range,
    // which is no runtime_error.
    EXPECT_THROW(Rasterize(Expand(attributes, body).at(0)), std::runtime_error) << attributes << body;
  }
}

}  // namespace
}  // namespace Boltrix3D::Art
