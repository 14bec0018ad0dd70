// The colours that a player must tell apart are the ones on the screen, after the screw shader's paint, its light and
// its gloss, not the numbers in the colour table. These tests draw real levels with every screw in one colour after
// another and compare the pixels.

#include <algorithm>
#include <array>
#include <span>

#include "Engine/Assets/Bitmap.h"
#include "Engine/Math/Vectors.h"
#include "Engine/Render/Renderer.h"
#include "Game/Puzzle/ColourDifference.h"
#include "Game/Puzzle/PuzzleTest.h"

namespace Boltrix3D {

namespace {

// A colour as it looks where the light falls full on it, and where it falls least.
struct LitAndShaded {
  Lab lit, shaded;
};

// The pixels a screw fully covers, as each colour draws them and as the model looks with no screws.
struct ScrewPixels {
  std::array<std::vector<Lab>, kColorCount> screws;
  std::vector<Lab> behind;
};

Lab LabAt(const Bitmap& shot, std::size_t pixel) {
  const auto channel = [&](int offset) { return shot.pixels[pixel * 4 + offset] / 255.f; };
  return ToLab({channel(0), channel(1), channel(2)});
}

double Median(std::vector<double> values) {
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

Lab MedianOf(std::span<const Lab> colours) {
  const auto channel = [&](double Lab::*member) {
    std::vector<double> values;
    for (const Lab& colour : colours) values.push_back(colour.*member);
    return Median(std::move(values));
  };
  return {channel(&Lab::L), channel(&Lab::a), channel(&Lab::b)};
}

// The median of the brightest quarter, and of the darkest.
LitAndShaded Quarters(std::vector<Lab> colours) {
  std::ranges::sort(colours, {}, &Lab::L);
  const std::size_t quarter = colours.size() / 4;
  return {MedianOf(std::span(colours).last(quarter)), MedianOf(std::span(colours).first(quarter))};
}

// Where some colour shows, and so it does all round: at the edges, where a screw and what lies behind it blend, every
// colour would be pulled towards the model's.
std::vector<std::size_t> CoveredPixels(std::span<const Bitmap> shots, const Bitmap& bare) {
  constexpr int kShows = 24;  // a step in a channel, out of 255, that no rounding makes
  std::vector<bool> shows(bare.pixels.size() / 4);
  for (std::size_t pixel = 0; pixel < shows.size(); ++pixel)
    for (const Bitmap& shot : shots)
      for (std::size_t channel = pixel * 4; channel < pixel * 4 + 3; ++channel)
        if (std::abs(shot.pixels[channel] - bare.pixels[channel]) > kShows) shows[pixel] = true;

  std::vector<std::size_t> covered;
  const int width = bare.width;
  for (int y = 1; y < bare.height - 1; ++y)
    for (int x = 1; x < width - 1; ++x) {
      bool all = true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) all = all && shows[(y + dy) * width + x + dx];
      if (all) covered.push_back(y * width + x);
    }
  return covered;
}

class RenderedScrewColourTest : public PuzzleTest {
 protected:
  static void PaintEveryScrew(ScrewColor color) {
    for (const Ref<Screw>& screw : Level().middleModelHandlerRef->AllScrews)
      screw->object().Require<Renderer>().properties.color = ScrewHandler::GetColorFromEnum(color);
  }
  static void ShowScrews(bool shown) {
    for (const Ref<Screw>& screw : Level().middleModelHandlerRef->AllScrews)
      screw->object().Require<Renderer>().SetEnabled(shown);
  }

  // Adds the level as it opens and turned two other ways.
  void Look(int level, ScrewPixels& pixels) {
    StartLevel(level);
    Object& model = *Rotation().currentRotationBlock;
    const Quat opening = model.Rotation();
    for (const Vec3 turn : {Vec3(0), Vec3(0, 120, 0), Vec3(-50, 240, 0)}) {
      model.SetRotation(FromEuler(turn) * opening);
      AddView(pixels);
    }
  }

  void AddView(ScrewPixels& pixels) {
    std::array<Bitmap, kColorCount> shots;
    for (int color = 0; color < kColorCount; ++color) {
      PaintEveryScrew(static_cast<ScrewColor>(color));
      shots[color] = driver().application().Screenshot();
    }
    ShowScrews(false);
    const Bitmap bare = driver().application().Screenshot();
    ShowScrews(true);

    for (const std::size_t pixel : CoveredPixels(shots, bare)) {
      for (int color = 0; color < kColorCount; ++color) pixels.screws[color].push_back(LabAt(shots[color], pixel));
      pixels.behind.push_back(LabAt(bare, pixel));
    }
  }
};

// The pair, or the colour and what lies behind it, that are hardest to tell apart.
struct Closest {
  double difference = 1e9;
  std::string what;

  void Consider(double candidate, std::string_view one, std::string_view two) {
    if (candidate < difference) *this = {candidate, fmt::format("{} and {}", one, two)};
  }
};

// Levels whose screws face every way, the ladybird's dark shell among them.
constexpr int kLadybird = 38;
constexpr int kLevels[] = {kLadybird, 13, 45};

TEST_F(RenderedScrewColourTest, AnyTwoColoursStayApartLitAndInShade) {
  ScrewPixels pixels;
  for (const int level : kLevels) Look(level, pixels);

  std::array<LitAndShaded, kColorCount> looks;
  for (int color = 0; color < kColorCount; ++color) looks[color] = Quarters(pixels.screws[color]);
  Closest lit, shaded;
  for (int one = 0; one < kColorCount; ++one)
    for (int two = one + 1; two < kColorCount; ++two) {
      lit.Consider(Ciede2000(looks[one].lit, looks[two].lit), kColorNames[one], kColorNames[two]);
      shaded.Consider(Ciede2000(looks[one].shaded, looks[two].shaded), kColorNames[one], kColorNames[two]);
    }
  // Shade brings the colours closest, the blues above all; 14 keeps every pair apart at a glance.
  constexpr double kFloor = 14;
  EXPECT_GE(lit.difference, kFloor) << "lit: " << lit.what;
  EXPECT_GE(shaded.difference, kFloor) << "in shade: " << shaded.what;
}

TEST_F(RenderedScrewColourTest, EveryColourStandsOutOnTheLadybirdsNavyShell) {
  ScrewPixels pixels;
  Look(kLadybird, pixels);
  // Only where the model behind the screw is the shell's navy or ink, not the pale belly, the red wings or the sky.
  ScrewPixels onNavy;
  for (std::size_t pixel = 0; pixel < pixels.behind.size(); ++pixel) {
    if (pixels.behind[pixel].L >= 50 || pixels.behind[pixel].b >= -15) continue;
    onNavy.behind.push_back(pixels.behind[pixel]);
    for (int color = 0; color < kColorCount; ++color) onNavy.screws[color].push_back(pixels.screws[color][pixel]);
  }

  const LitAndShaded navy = Quarters(onNavy.behind);
  Closest lit, shaded;
  for (int color = 0; color < kColorCount; ++color) {
    const LitAndShaded screw = Quarters(onNavy.screws[color]);
    lit.Consider(Ciede2000(screw.lit, navy.lit), kColorNames[color], "the navy");
    shaded.Consider(Ciede2000(screw.shaded, navy.shaded), kColorNames[color], "the navy");
  }
  // Dark Slate Blue is by nature the nearest to navy; at 8 its screws still show in the shell's shadow.
  constexpr double kFloor = 8;
  EXPECT_GE(lit.difference, kFloor) << "lit: " << lit.what;
  EXPECT_GE(shaded.difference, kFloor) << "in shade: " << shaded.what;
}

}  // namespace

}  // namespace Boltrix3D
