// Whatever stands at the name of one of the game's files in its folder, the game never waits on it, never writes
// through it, and plays on.

#include <fmt/format.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "Core/PlayerData.h"
#include "Engine/Assets/Files.h"
#include "Engine/Runtime/Errors.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Screw/ScrewHandler.h"
#include "Game/UI/GameUIHandler.h"
#include "Platform/Analytics.h"
#include "Platform/CrashReports.h"
#include "Platform/PreferenceStore.h"
#include "Support/GameTest.h"
#include "Support/TemporaryFolder.h"
#include "driver/ProgramPath.h"

namespace Boltrix3D {

namespace {

using namespace std::chrono_literals;

enum class Planting { kLink, kDanglingLink, kFolder, kEmptyFolder, kFifo, kStaleFile };
constexpr const char* kPlantingNames[] = {"Link", "DanglingLink", "Folder", "EmptyFolder", "Fifo", "StaleFile"};

struct Name {
  const char* file;
  bool isTemporary = false;  // of this build or an earlier one, so that what stands there is gone after a start
};

// Every name that the game reads or writes in its folder, with the first two that downloads come in under.
constexpr Name kNames[] = {
    {"preferences.json"},
    {"preferences.json.good"},
    {"preferences.json.damaged"},
    {"preferences.json.good.damaged"},
    {"preferences.json.tmp-aB3dE9", true},
    {"preferences.json.good.tmp-aB3dE9", true},
    {"preferences.json.tmp", true},
    {"preferences.json.good.tmp", true},
    {"reminders.json"},
    {"reminders.json.tmp", true},
    {"analytics.jsonl"},
    {"analytics.jsonl.old"},
    {"crashes.jsonl"},
    {"crashes.jsonl.old"},
    {"leveldata1"},
    {"leveldata2"},
    {"leveldata3"},
    {"previewlevels"},
    {"leveldata-incoming-1"},
    {"leveldata-incoming-2"},
};

ino_t InodeAt(const std::filesystem::path& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

bool IsRegular(const std::filesystem::path& path) { return is_regular_file(symlink_status(path)); }

bool Holds(const std::filesystem::path& file, std::string_view text) {
  return IsRegular(file) && ReadFile(file).value_or("").find(text) != std::string::npos;
}

// Runs `round` in a process of its own, where the game starts afresh and a wait that would last for ever can be ended.
// Answers what the round found wrong.
std::string InChildProcess(const std::function<std::string()>& round) {
  constexpr auto kLimit = 60s;
  int ends[2];
  if (pipe(ends) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    const std::string faults = round();
    _exit(write(ends[1], faults.data(), faults.size()) < 0);
  }
  close(ends[1]);
  std::string faults;
  bool ended = false;
  pollfd answer{.fd = ends[0], .events = POLLIN};
  const auto end = std::chrono::steady_clock::now() + kLimit;
  for (char piece[256]; !ended && std::chrono::steady_clock::now() < end;) {
    if (poll(&answer, 1, 100) <= 0) continue;
    const ssize_t count = read(ends[0], piece, sizeof piece);
    if (count > 0) faults.append(piece, count);
    ended = count <= 0;
  }
  close(ends[0]);
  if (!ended) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  if (!ended) return faults + "the game waited for good";
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? faults : faults + "the game died";
}

class PlantedNamesTest : public GameTest, public testing::WithParamInterface<Planting> {
 protected:
  std::filesystem::path Data() const { return folder_ / "data"; }

  void Plant(const std::filesystem::path& at) const {
    switch (GetParam()) {
      case Planting::kLink: std::filesystem::create_symlink(folder_ / "victim", at); break;
      case Planting::kDanglingLink: std::filesystem::create_symlink(folder_ / "nothing", at); break;
      case Planting::kFolder:
        std::filesystem::create_directories(at / "inside");
        std::ofstream(at / "inside/kept") << "untouched";
        break;
      case Planting::kEmptyFolder: std::filesystem::create_directory(at); break;
      case Planting::kFifo: mkfifo(at.c_str(), 0600); break;
      case Planting::kStaleFile: std::ofstream(at) << "stale"; break;
    }
  }

  // Level 11 comes from a download of the bundles that ship with the game.
  std::string PlayOn() {
    std::vector<std::string> faults;
    const auto check = [&](bool holds, const char* fault) {
      if (!holds) faults.emplace_back(fault);
    };
    // A damaged level file is deleted when it fails to open, and fetched again by the next start.
    for (int start = GetParam() == Planting::kStaleFile ? 2 : 1; start > 0; --start) {
      StartLevel(2, {.dataFolder = Data()});
      driver().reachability().online = false;
      PlayerData::CurrentLevel.Set(11);
      Scenes::Load("Game");
      driver().Step();
      driver().Until("Game");
      driver().Wait(0.6);
    }
    check(!ScrewHandler::Instance->loadingPanel->IsActive(), "level 11 does not load");
    check(GameUIHandler::instance->allLevelImageObj[0]->object().IsActive(), "the preview strip is missing");
    Host::services().analytics->LogEvent("planted_event");
    Host::services().crashReports->RecordNonFatal("planted_error");
    PlayerData::CurrentPlayerCoins.Set(4321);
    Host::services().preferences->Flush();
    check(Errors::Escaped().empty(), "an error escaped");
    GameTest::TearDown();

    check(Holds(Data() / "analytics.jsonl", "planted_event"), "the event was not recorded");
    check(Holds(Data() / "crashes.jsonl", "planted_error"), "the error was not recorded");
    check(Holds(Data() / "preferences.json", "4321"), "the save is behind");
    check(Holds(Data() / "preferences.json.good", "4321"), "the last good copy is behind");
    return fmt::format("{}", fmt::join(faults, ", "));
  }

  TemporaryFolder folder_;
};

TEST_P(PlantedNamesTest, NeverStopsTheGameNorIsWrittenThrough) {
  std::ofstream(folder_ / "victim") << "untouched";
  // A save of the form from before checksums, which leaves the game no reason to read its last good copy, and which
  // holds the version of the bundles, so that a level file that stands there is not fetched again.
  const std::string returningPlayer = fmt::format(R"({{"{}":100,"{}":"{}"}})", PlayerData::CurrentPlayerCoins.key,
                                                  PlayerData::LocalAssetBundleDataVersion.key,
                                                  ReadFile(ProgramPath("data/bundles/version.txt")).value());
  for (const Name& name : kNames) {
    SCOPED_TRACE(name.file);
    std::filesystem::create_directory(Data());
    std::ofstream(Data() / "preferences.json") << returningPlayer;
    std::ofstream(Data() / "leveldata5") << "an old level file";
    const std::filesystem::path planted = Data() / name.file;
    std::filesystem::remove(planted);
    Plant(planted);
    const ino_t plantedInode = InodeAt(planted);

    EXPECT_EQ(InChildProcess([&] { return PlayOn(); }), "");
    EXPECT_EQ(ReadFile(folder_ / "victim"), "untouched");
    EXPECT_FALSE(exists(Data() / "leveldata5"));
    // The game writes regular files alone; what was planted may stay, or be moved aside whole.
    bool keptTheFolder = GetParam() != Planting::kFolder;
    for (const auto& entry : std::filesystem::directory_iterator(Data())) {
      const bool isPlanted = InodeAt(entry) == plantedInode;
      EXPECT_TRUE(IsRegular(entry) || isPlanted) << entry.path().filename();
      keptTheFolder |= isPlanted && ReadFile(entry.path() / "inside/kept") == "untouched";
    }
    EXPECT_TRUE(keptTheFolder);
    if (name.isTemporary && GetParam() != Planting::kFolder && GetParam() != Planting::kEmptyFolder) {
      EXPECT_FALSE(exists(symlink_status(planted)));
    }
    std::filesystem::remove_all(Data());
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlantedNamesTest,
                         testing::Values(Planting::kLink, Planting::kDanglingLink, Planting::kFolder,
                                         Planting::kEmptyFolder, Planting::kFifo, Planting::kStaleFile),
                         [](const auto& info) { return kPlantingNames[static_cast<int>(info.param)]; });

}  // namespace

}  // namespace Boltrix3D
