/*
 * Checks how a level record is read from JSON and which records can be won at all. ParseLevelData
 * throws on text it cannot accept, while WinFaults takes a record that was read and lists why its
 * boxes and the model's screws do not match. A record can therefore pass the first and fail the
 * second, as one with colour 12 does.
 */
#include "Game/Level/LevelData.h"

#include <gmock/gmock.h>

#include "Game/Level/Winnable.h"

namespace Boltrix3D {
namespace {

TEST(LevelData, ReadsColoursByNameOrNumberAndKeepsDefaults) {
  // The unknown key is passed over. Number 14 is kept although it has no name, and its missing
  // count becomes 0.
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
  // 4294967305 is 2^32 + 9 and would turn into a harmless 9 if cut to 32 bits. The counts 90, -90
  // and 90 add up to just 90, so their sum hides how many boxes are named. The long run of
  // brackets tests the depth of nesting.
  for (const std::string& text :
       std::vector<std::string>{"", "[]", R"({"totalScrews": NaN})", R"({"totalScrews": 1e999})",
                                R"({"totalScrews": 1.5})", R"({"totalScrews": 4294967305})", R"({"levelName": 3})",
                                R"({"boxPairs": [{"color": "Mauve"}]})", R"({"boxPairs": [{"count": 2000000000}]})",
                                R"({"boxPairs": [{"count": 90}, {"count": -90}, {"count": 90}]})",
                                std::string(100'000, '[') + std::string(100'000, ']')}) {
    EXPECT_THROW(ParseLevelData(text), std::runtime_error) << text.substr(0, 80);
  }
}

TEST(LevelData, CannotBeWonUnlessEveryScrewFindsABoxAndEveryBoxFills) {
  // Each box takes three screws, so 2 + 1 boxes need 9. Each faulty row must give exactly one
  // message, so its other numbers agree: 2 and -1 boxes make 1, which fits the 3 screws, and the
  // negative count alone is at fault.
  const struct {
    std::string pairs;
    int screws;
    const char* fault;  // none for a sound record
  } cases[] = {
      {R"({"color": "Red", "count": 2}, {"color": 11, "count": 1})", 9, nullptr},
      {"", 0, "no box pair"},
      {R"({"color": 12, "count": 1})", 3, "colour 12, which is none of the twelve"},
      {R"({"color": -1, "count": 1})", 3, "colour -1"},
      {R"({"color": "Red", "count": 2}, {"color": "Blue", "count": 0})", 6, "asks for 0 boxes"},
      {R"({"color": "Red", "count": 2}, {"color": "Blue", "count": -1})", 3, "asks for -1 boxes"},
      {R"({"color": "Red", "count": 2})", 5, "the boxes take 6 screws, but the model has 5"},
      {R"({"color": "Red", "count": 2})", 7, "the boxes take 6 screws, but the model has 7"},
  };
  for (const auto& [pairs, screws, fault] : cases) {
    const std::vector<std::string> faults = WinFaults(ParseLevelData(R"({"boxPairs": [)" + pairs + "]}"), screws);
    if (fault) {
      EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr(fault))) << pairs;
    } else {
      EXPECT_THAT(faults, testing::IsEmpty()) << pairs;
    }
  }
}

}  // namespace
}  // namespace Boltrix3D
