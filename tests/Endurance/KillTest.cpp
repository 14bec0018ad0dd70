/*
 * Kills a running driver at random moments, again and again over one data folder, and checks that
 * the save still loads with at least the coins that had been flushed. Each script line carries the
 * coins known to be on disk once it is answered, and reading the answers tells how far the driver
 * came. The coins then found in the save are the start of the next script.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <random>
#include <thread>

#include "Core/PlayerData.h"
#include "Endurance/DriveProcess.h"
#include "Platform/Desktop/Storage/FilePreferenceStore.h"
#include "Support/TemporaryFolder.h"

namespace Boltrix3D {

namespace {

constexpr int kSeries = 8, kKillsInASeries = 25;

struct Line {
  std::string command;
  int flushedCoins = 0;  // on disk once this line is answered
};

// Each round earns a coin, moves a screw, and flips the sound switch, which flushes.
std::vector<Line> ScriptFrom(int coins) {
  std::vector<Line> script;
  const auto add = [&](std::initializer_list<std::string> commands) {
    // `coins` is captured by reference, so each line takes its value at the time of the call.
    // Starting from 5, the line that sets 6 coins still promises 5; the promise rises to 6 with
    // the press of the sound button.
    for (const std::string& command : commands) script.push_back({command, coins});
  };
  add({fmt::format("pref {} 2", PlayerData::CurrentLevel.key),
       R"(config {"extra":{"app_SkipMenuScene":1,"app_SkipSplashScreen":1}})", "start", "until Game"});
  for (int round = 0; round < 6; ++round) {
    add({fmt::format("pref {} {}", PlayerData::CurrentPlayerCoins.key, coins + 1), "key space", "background",
         "foreground", "press OnClick_PauseBtn", "wait 0.5"});
    ++coins;
    add({"press OnClick_SoundBtn", "press OnClick_PauseBtnClose", "wait 0.3"});
  }
  return script;
}

// Returns the coins that were surely flushed by then.
int PlayUntilKilled(const TemporaryFolder& folder, int coins, std::mt19937& random) {
  const std::vector<Line> script = ScriptFrom(coins);
  std::ofstream file(folder / "script");
  for (const Line& line : script) file << line.command << std::endl;

  DriveProcess game(folder.Path(), folder / "script");
  // The last line is never picked, so the driver still has work left when the kill comes. The 58
  // lines give an index from 0 to 56.
  const std::size_t lastLine = random() % (script.size() - 1);
  for (std::size_t line = 0; const std::optional<std::string> answer = game.NextAnswer(); ++line) {
    EXPECT_EQ(*answer, R"({"ok":true})") << script[line].command;
    coins = script[line].flushedCoins;
    // After the kill the loop reads on, since answers already in the pipe may promise more coins.
    if (line != lastLine) continue;
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    game.Kill();
  }
  return coins;
}

class KillTest : public testing::TestWithParam<int> {};

TEST_P(KillTest, TheSaveLoadsAndIsNeverBehindItsLastFlush) {
  const TemporaryFolder folder;
  std::mt19937 random(GetParam());
  int coins = 0;
  for (int kill = 0; kill < kKillsInASeries; ++kill) {
    const int flushed = PlayUntilKilled(folder, coins, random);
    coins = FilePreferenceStore(folder.Path()).GetInt(PlayerData::CurrentPlayerCoins.key);
    // More than promised is fine: a flush may have reached the disk before its answer was given.
    ASSERT_GE(coins, flushed) << "after kill " << kill;
    ASSERT_FALSE(exists(folder / "preferences.json.damaged")) << "after kill " << kill;
  }
  // Guards against runs that never get as far as earning: 25 kills must leave more than 25 coins.
  EXPECT_GT(coins, kKillsInASeries);
}

INSTANTIATE_TEST_SUITE_P(Series, KillTest, testing::Range(0, kSeries));

}  // namespace

}  // namespace Boltrix3D
