#include <fmt/core.h>

#include "Engine/Runtime/Sanitized.h"
#include "Engine/Runtime/Time.h"
#include "Story/StoryTest.h"

namespace Boltrix3D {

namespace {

class WholeLevelTest : public StoryTest, public testing::WithParamInterface<int> {};

// Left alone, a level plays on until its danger has caught the character: its alarm, its countdown running out and the
// character's fall all come in frames of play, and none of them may allocate. The frame that shows the loss may.
TEST_P(WholeLevelTest, NoFrameAllocatesFromASecondAfterTheStartToTheLoss) {
  if (kSanitized) GTEST_SKIP() << "allocations are counted only without a sanitizer";
  constexpr double kLongest = 90;
  StartStory(GetParam());
  const double start = Time::Now();
  driver().Wait(1);
  // As the frames before would have, had they been drawn: the lists have grown, and the letters have been made.
  driver().application().BuildDrawList();
  driver().application().DrawOffScreen();
  std::vector<std::string> allocating;
  while (!StoryLevelHandler::IsDecided() && Time::Now() - start < kLongest) {
    const double allocations = driver().Measure([&] { driver().Step(); }).allocations;
    if (allocations > 0 && !StoryLevelHandler::IsDecided())
      allocating.push_back(fmt::format("{} at {:.2f} s", allocations, Time::Now() - start));
  }
  EXPECT_THAT(allocating, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(StoryLevels, WholeLevelTest, testing::Range(1, kLast + 1));

}  // namespace

}  // namespace Boltrix3D
