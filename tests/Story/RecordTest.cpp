/*
 * Checks how the data of a story level turns into boxes: colour names are parsed, a number of
 * screws is shared out as box counts, and a list of colour pairs becomes the boxes that the
 * spawner brings out. The first two are plain function calls, while the last needs a running level
 * whose pairs are replaced before the spawner is set up again.
 */
#include "Game/StoryLevel/StoryScrewHandler.h"
#include "Story/StoryTest.h"

namespace Boltrix3D {

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum BucketColor;

TEST(StoryRecordTest, ColourNamesIgnoreCaseAndAnythingElseIsRed) {
  EXPECT_EQ(ColorMapper::ParseColor("darkGREEN"), ScrewColor::DarkGreen);
  for (const char* name : {"", "  ", "Teal", "3"}) EXPECT_EQ(ColorMapper::ParseColor(name), ScrewColor::Red) << name;
  EXPECT_EQ(ScrewColorPalette().GetColor(ScrewColor::Silver), kWhite);
}

TEST(StoryRecordTest, BoxesAreSpreadEvenlyOverTheColours) {
  const auto counts = [](int screws) {
    std::vector<int> result;
    for (const StoryBoxPair& pair : DistributeBoxes(screws, 6).boxPairs) result.push_back(pair.count);
    return result;
  };
  // A box takes three screws. 45 screws fill 15 boxes, two for each of six colours with the three
  // left over going to the first ones. 10 screws fill only 3 boxes, yet no colour goes below one.
  EXPECT_THAT(counts(45), ElementsAre(3, 3, 3, 2, 2, 2));
  EXPECT_THAT(counts(10), ElementsAre(1, 1, 1, 1, 1, 1));
}

class StoryBoxesTest : public StoryTest {
 protected:
  // The colours of the boxes that a record gets for the twelve screws of the first level.
  std::vector<BucketColor> BoxesFor(std::vector<StoryBoxPair> pairs, std::uint64_t seed = 1) {
    StartStory(kLava, {.seed = seed});
    StoryLevelBucketSpawner& spawner = *StoryLevelBucketSpawner::Instance;
    // Must come before SetLevel: the wait below ends as soon as the list has an entry, and boxes
    // from the level's own start would end it at once.
    spawner.SpawnedBuckets.clear();
    Level().storyLevelData.boxPairs = std::move(pairs);
    spawner.SetLevel(*Level().middleModelHandler, Level());
    driver().WaitUntil([&] { return !spawner.SpawnedBuckets.empty(); }, 2.1);
    std::vector<BucketColor> colors;
    for (const Ref<StoryBucket>& box : spawner.SpawnedBuckets) colors.push_back(box->bucketColor);
    return colors;
  }
};

TEST_F(StoryBoxesTest, PairsOfOneColourAddUpAndMissingScrewsCostBoxes) {
  EXPECT_THAT(BoxesFor({{"Red", {}, 2}, {"blue", {}, 1}, {"Red", {}, 1}}), UnorderedElementsAre(Red, Red, Red, Blue));
  EXPECT_EQ(std::ranges::count(Board().screws, ScrewColor::Red, &ScrewSighting::color), 9);
  // Six boxes would need 18 screws but the level has twelve, enough for four. Red drops from 4 to
  // 3 and blue from 2 to 1.
  EXPECT_THAT(BoxesFor({{"Red", {}, 3}, {"Blue", {}, 2}, {"Red", {}, 1}}), UnorderedElementsAre(Red, Red, Red, Blue));
}

TEST_F(StoryBoxesTest, AColourIsNotRepeatedWhileThereIsAnother) {
  // The seed may decide which colour comes first, so both alternating orders pass, but two equal
  // neighbours do not.
  for (std::uint64_t seed = 1; seed <= 6; ++seed)
    EXPECT_THAT(BoxesFor({{"Red", {}, 2}, {"Blue", {}, 2}}, seed),
                testing::AnyOf(ElementsAre(Red, Blue, Red, Blue), ElementsAre(Blue, Red, Blue, Red)));
}

}  // namespace

}  // namespace Boltrix3D
