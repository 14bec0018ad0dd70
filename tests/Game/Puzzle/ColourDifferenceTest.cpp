/*
 * Checks Ciede2000 and ToLab apart from each other against known values, so a failure shows which
 * of the two is off.
 */
#include <gmock/gmock.h>

#include "Game/Puzzle/ColourDifference.h"

namespace Boltrix3D {

namespace {

TEST(ColourDifferenceTest, TheFormulaAgreesWithPublishedPairs) {
  // From the tables that come with the formula.
  EXPECT_NEAR(Ciede2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
  // The hues are 0 and a little over 330, so this pair takes the wrap-around branches for both the
  // hue difference and the mean hue.
  EXPECT_NEAR(Ciede2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
  EXPECT_NEAR(Ciede2000({60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}), 1.2644, 1e-4);
}

TEST(ColourDifferenceTest, SrgbPrimariesLandWherePublished) {
  EXPECT_NEAR(ToLab({1, 0, 0}).L, 53.24, 0.05);
  EXPECT_NEAR(ToLab({1, 0, 0}).a, 80.09, 0.05);
  EXPECT_NEAR(ToLab({0, 0, 1}).b, -107.86, 0.05);
  EXPECT_NEAR(ToLab({1, 1, 1}).L, 100, 0.05);
}

}  // namespace

}  // namespace Boltrix3D
