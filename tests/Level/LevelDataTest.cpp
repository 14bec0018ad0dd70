#include "Game/Level/LevelData.h"

#include <gtest/gtest.h>

namespace Boltrix3D {
namespace {

TEST(LevelData, ReadsColoursByNameOrNumberAndKeepsDefaults) {
  const LevelData level = ParseLevelData(R"({"totalScrews": 9, "levelName": "Cart", "futureKey": 1, "boxPairs":
      [{"color": "SaddleBrown", "count": 2}, {"color": 7, "count": 1}, {"color": 14}]})");
  EXPECT_EQ(level.totalScrews, 9);
  EXPECT_EQ(level.levelName, "Cart");
  ASSERT_EQ(level.boxPairs.size(), 3u);
  EXPECT_EQ(level.boxPairs[0].color, BucketColor::SaddleBrown);
  EXPECT_EQ(level.boxPairs[0].count, 2);
  EXPECT_EQ(level.boxPairs[1].color, BucketColor::Cyan);
  EXPECT_EQ(ColorName(level.boxPairs[2].color), "");
  EXPECT_EQ(level.boxPairs[2].count, 0);
  EXPECT_TRUE(ParseLevelData(R"({"boxPairs": null})").boxPairs.empty());
}

TEST(LevelData, RefusesWhatIsMalformedOrHuge) {
  for (const std::string& text :
       std::vector<std::string>{"", "[]", R"({"totalScrews": NaN})", R"({"totalScrews": 1e999})",
                                R"({"totalScrews": 1.5})", R"({"totalScrews": 4294967305})", R"({"levelName": 3})",
                                R"({"boxPairs": [{"color": "Mauve"}]})", R"({"boxPairs": [{"count": 2000000000}]})",
                                R"({"boxPairs": [{"count": 90}, {"count": -90}, {"count": 90}]})",
                                std::string(100'000, '[') + std::string(100'000, ']')}) {
    EXPECT_THROW(ParseLevelData(text), std::runtime_error) << text.substr(0, 80);
  }
}

}  // namespace
}  // namespace Boltrix3D
