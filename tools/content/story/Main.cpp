/*
 * Runs the story levels in a rehearsal, which plays or shows them through a driver, to check them,
 * print their boxes or draw them side by side. The first word picks the command and the rest are
 * its arguments. Exit codes are 0 for success, 1 for a rejected level or an error, and 2 for wrong
 * usage. An error while checking counts as a fault of that level, but in the other commands it
 * ends the run.
 */
#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "Scenes/Story/LevelFile.h"
#include "content/story/StoryChecker.h"

namespace {

using namespace Boltrix3D;
using namespace Boltrix3D::Content;
using Words = std::span<const std::string>;

constexpr const char* kUsage =
    R"(boltrix-story check [--fps N] [NUMBER...]  lists the faults of levels, and how long each takes to win and to lose
boltrix-story record NUMBER COLOURS        prints "boxes" that fit a level's screws
boltrix-story sheet OUT.png [NUMBER...]    draws levels side by side
)";

std::vector<int> NumbersOrAll(Words words) {
  std::vector<int> numbers;
  for (const std::string& word : words) numbers.push_back(std::stoi(word));
  if (!numbers.empty()) return numbers;
  const Driver engine;  // knows where the packaged data is
  // Takes the levels to be numbered from 1 without gaps, as only the count of files is used.
  for (int number = 1; number <= std::ssize(Story::ListLevelFiles()); ++number) numbers.push_back(number);
  return numbers;
}

bool CheckLevel(int number, const DriverOptions& options) {
  // Outlives the try, so that a level that throws still gets its summary line, with whatever
  // figures the review holds by default.
  StoryReview review;
  try {
    Rehearsal rehearsal(number, options);
    review = Review(rehearsal);
  } catch (const std::exception& error) {
    review.faults.emplace_back(error.what());
  }
  for (const std::string& fault : review.faults) fmt::print("story {}: {}\n", number, fault);
  fmt::print("story {}: {}; {} screws, solved in {:.1f} s, caught after {:.1f} s\n", number,
             review.faults.empty() ? "ok" : "REJECTED", review.screws, review.solveSeconds, review.hazardSeconds);
  return review.faults.empty();
}

bool Check(Words words) {
  DriverOptions options;
  // The option is only seen as the first word. Anywhere else it would be read as a level number,
  // and std::stoi throws on it.
  if (words.size() >= 2 && words[0] == "--fps") {
    // At least 1, so that a rate of zero or less never reaches the driver.
    options.framesPerSecond = std::max(std::stoi(words[1]), 1);
    words = words.subspan(2);
  }
  bool sound = true;
  // Goes on after a rejected level, so that one run lists the faults of all.
  for (const int number : NumbersOrAll(words)) sound &= CheckLevel(number, options);
  return sound;
}

void PrintRecord(int number, int colors) {
  const Rehearsal rehearsal(number);
  StoryLevelHandler& level = rehearsal.level();
  // The number of colours must be set before the screw data is generated, and the pairs are read
  // only after that.
  level.DifficultyColorCount = colors;
  level.GenerateScrewData();
  std::vector<std::string> pairs;
  for (const StoryBoxPair& pair : level.storyLevelData.boxPairs)
    pairs.push_back(fmt::format(R"(["{}", {}])", pair.color, pair.count));
  fmt::print("\"boxes\": [{}],\n", fmt::join(pairs, ", "));
}

void DrawSheet(const std::string& file, const std::vector<int>& numbers) {
  constexpr int kWidth = 270, kHeight = 480, kMostColumns = 7, kChannels = 4;
  const int count = static_cast<int>(numbers.size()), columns = std::min(count, kMostColumns);
  // Nine levels make 7 columns and 2 rows, so 1890 by 960 pixels. With fewer than seven the sheet
  // is only as wide as needed.
  Bitmap sheet{columns * kWidth, (count + columns - 1) / columns * kHeight};
  // New elements start at zero, so cells after the last level stay blank.
  sheet.pixels.resize(static_cast<std::size_t>(sheet.width) * sheet.height * kChannels);
  for (int i = 0; i < count; ++i) {
    // The window has the size of a cell, because the rows are copied below without scaling.
    Rehearsal rehearsal(numbers[i], {.size = {kWidth, kHeight}});
    rehearsal.driver().Wait(8);  // long enough for the danger to show
    const Bitmap shot = rehearsal.driver().application().Screenshot();
    // The ninth level, with `i` at 8, goes to column 1 of row 1: its pixels start 270 across and
    // 480 down.
    for (int row = 0; row < kHeight; ++row)
      std::copy_n(&shot.pixels[row * kWidth * kChannels], kWidth * kChannels,
                  &sheet.pixels[((i / columns * kHeight + row) * sheet.width + i % columns * kWidth) * kChannels]);
  }
  sheet.SavePng(file);
}

int Run(const std::string& command, Words words) {
  if (command == "check") return Check(words) ? 0 : 1;
  // With too few or too many words this falls through to the usage instead of reading past the
  // end.
  if (command == "record" && words.size() == 2) {
    PrintRecord(std::stoi(words[0]), std::stoi(words[1]));
  } else if (command == "sheet" && !words.empty()) {
    DrawSheet(words[0], NumbersOrAll(words.subspan(1)));
  } else {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Without a command, argv + 2 would lie past the end, so the start is held at argc and the
    // list is empty. The vector lives until Run returns, as the span needs.
    return Run(argc > 1 ? argv[1] : "", std::vector<std::string>(argv + std::min(argc, 2), argv + argc));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
