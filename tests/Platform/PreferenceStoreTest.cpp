/*
 * Checks that saved values survive failing steps, kills, a full disk, planted files and damaged
 * contents. A save is written to a temporary and renamed into place, then the same is done for a
 * second copy, which loading falls back on when the first file is damaged. The tests open stores
 * one after another on the same real folder, so what one leaves there is what the next one loads.
 * FaultyDisk sits between store and disk to refuse, hold up or kill at a chosen step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <future>
#include <random>

#include "Platform/Desktop/Storage/FilePreferenceStore.h"
#include "Support/FullDisk.h"
#include "Support/TemporaryFolder.h"

namespace Boltrix3D {
namespace {

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::HasSubstr;

constexpr int kStepsPerSave = 8;  // write, sync, rename and sync again, for the save and then for its copy
// Counted from 0, so steps 0 to 2 lead up to the new save being in place, 3 syncs the rename and 4
// to 7 repeat this for the copy.
constexpr int kRenameStep = 2;

// Asks `allow` before each step. A write that is not allowed has already got half way.
class FaultyDisk final : public Disk {
 public:
  explicit FaultyDisk(std::function<bool(int step)> allow) : allow_(std::move(allow)) {}

 private:
  using Path = std::filesystem::path;

  bool Write(const FileDescriptor& file, std::string_view contents) override {
    // The first half is on the disk before `allow_` is asked, so a refusal or a kill there leaves
    // a truly torn file: of 40 bytes, 20 are written.
    const std::size_t half = contents.size() / 2;
    return Disk::Write(file, contents.substr(0, half)) && allow_(step_++) && Disk::Write(file, contents.substr(half));
  }
  // A refused step stops before it touches the disk.
  bool Sync(const FileDescriptor& fileOrFolder) override { return allow_(step_++) && Disk::Sync(fileOrFolder); }
  bool Rename(const Path& from, const Path& to) override { return allow_(step_++) && Disk::Rename(from, to); }

  std::function<bool(int)> allow_;
  // Runs on through later saves, so a given step number comes up at most once in the life of a
  // disk.
  int step_ = 0;
};

class PreferenceStoreTest : public testing::Test {
 protected:
  static constexpr const char* kOld = R"({"coins":1,"level":1})";
  static constexpr const char* kNew = R"({"coins":2,"level":2})";

  // Saves two values that belong together.
  void SaveBoth(int value, std::shared_ptr<Disk> disk = std::make_shared<Disk>()) {
    // There is no flush here: the destructor writes what is still pending, so the save is over
    // when this returns, whether it worked or not.
    FilePreferenceStore store(folder_.Path(), std::move(disk));
    store.SetInt("coins", value);
    store.SetInt("level", value);
  }

  // Loading is more than reading. It also clears away old temporaries and puts a damaged save
  // right, so the order of this and a look at the folder matters.
  std::string Reload() { return FilePreferenceStore(folder_.Path()).ToJson(); }
  std::string SaveText() { return ReadSmallFile(folder_ / "preferences.json").value_or(""); }
  void Overwrite(const char* name, const std::string& text) { std::ofstream(folder_ / name) << text; }
  // Matches the mark anywhere in a name, so it also lists files that the store must leave alone.
  std::vector<std::string> Leftovers() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
      if (entry.path().filename().native().find(".tmp") != std::string::npos) names.push_back(entry.path().filename());
    return names;
  }

  bool ReachesTheDisk(std::string_view text) {
    // Polls, because a background save ends at no known moment. The long deadline costs time only
    // when the text does not arrive.
    for (const auto end = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < end;) {
      if (SaveText().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(2ms);
    }
    return false;
  }

  TemporaryFolder folder_;
};

TEST_F(PreferenceStoreTest, ValuesOutliveTheStore) {
  {
    FilePreferenceStore store(folder_.Path());
    store.SetInt("lowest", std::numeric_limits<int>::min());
    store.SetString("name", "Zoë \"[{\\\n🔩");
    store.SetString("not UTF-8", "a\xFF");
    store.SetInt("gone", 1);
    // Puts the key on the disk first, so that its deletion has to be saved too, which is left to
    // the destructor.
    store.Flush();
    store.DeleteKey("gone");
  }
  const FilePreferenceStore store(folder_.Path());
  EXPECT_EQ(store.GetInt("lowest"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetString("name"), "Zoë \"[{\\\n🔩");
  // A byte that is not UTF-8 comes back as the replacement character, and the rest of the text is
  // kept.
  EXPECT_EQ(store.GetString("not UTF-8"), "a\uFFFD");
  EXPECT_FALSE(store.HasKey("gone"));
}

TEST_F(PreferenceStoreTest, AValueOfTheWrongTypeReadsAsItsDefault) {
  // The huge number is 2^32 + 1, which would turn into 1 if it were cut to 32 bits instead of
  // refused.
  Overwrite("preferences.json", R"({"text":"7","half":1.5,"huge":4294967297,"number":7})");
  const FilePreferenceStore store(folder_.Path());
  for (const char* key : {"text", "half", "huge"}) EXPECT_EQ(store.GetInt(key, -1), -1) << key;
  EXPECT_EQ(store.GetString("number", "default"), "default");
  EXPECT_EQ(store.GetInt("number"), 7);
}

TEST_F(PreferenceStoreTest, AFailureOrAKillAtAnyStepLeavesTheOldValuesOrTheNew) {
  for (int faultyStep = 0; faultyStep < kStepsPerSave; ++faultyStep) {
    SCOPED_TRACE(faultyStep);
    // With step 2 faulty the rename did not happen and the old save stands. With step 3 the new
    // one is in place already and just its sync is missing.
    const char* expected = faultyStep > kRenameStep ? kNew : kOld;

    SaveBoth(1);
    SaveBoth(2, std::make_shared<FaultyDisk>([=](int step) { return step != faultyStep; }));
    EXPECT_EQ(Reload(), expected);

    SaveBoth(1);
    // The signal ends the process inside raise, so what the lambda would return after it does not
    // matter.
    const auto killer = std::make_shared<FaultyDisk>([=](int step) { return step != faultyStep || raise(SIGKILL); });
    // The kill hits a child process, which works in the same folder, so the parent can load what
    // the child left.
    EXPECT_EXIT(SaveBoth(2, killer), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Reload(), expected);
    EXPECT_THAT(Leftovers(), testing::IsEmpty());

    // Now the copy has to serve. It may be one save behind the file that was just overwritten, so
    // either pair will do, but never a mixture.
    Overwrite("preferences.json", "damaged as well");
    EXPECT_THAT(Reload(), AnyOf(kOld, kNew));
  }
}

TEST_F(PreferenceStoreTest, AFullDiskLosesNothingAndIsTriedAgain) {
  SaveBoth(1);
  const std::string before = SaveText();
  // The short delay lets the store make its next attempt soon.
  FilePreferenceStore store(folder_.Path(), std::make_shared<Disk>(), 10ms);
  {
    // Too small for the new save, so the flush must fail without harming the old file, while the
    // value stays in memory.
    const FullDisk full(8);
    store.SetInt("coins", 500);
    store.Flush();
    EXPECT_EQ(SaveText(), before);
    EXPECT_EQ(store.GetInt("coins"), 500);
  }
  // Nothing is set or flushed after the disk has room again, so the store must have tried again by
  // itself.
  EXPECT_TRUE(ReachesTheDisk("500"));
}

TEST_F(PreferenceStoreTest, NothingPlantedBesideTheSaveIsFollowedOrStopsIt) {
  const TemporaryFolder elsewhere;
  std::ofstream(elsewhere / "victim") << "untouched";
  // A folder with something in it can be neither opened for writing nor removed as a file would
  // be, so the store has to use another name.
  std::filesystem::create_directories(folder_ / "preferences.json.tmp/full");
  std::filesystem::create_symlink(elsewhere / "victim", folder_ / "preferences.json.good.tmp");
  std::filesystem::create_symlink(elsewhere / "victim", folder_ / "preferences.json.tmp-aB3dE9");

  SaveBoth(2);
  EXPECT_EQ(Reload(), kNew);
  EXPECT_EQ(ReadSmallFile(folder_ / "preferences.json.good"), SaveText());
  EXPECT_EQ(ReadSmallFile(elsewhere / "victim"), "untouched");
  // A folder is nothing that the game left, so it stays.
  EXPECT_THAT(Leftovers(), testing::UnorderedElementsAre("preferences.json.tmp"));
}

TEST_F(PreferenceStoreTest, TheTemporariesOfEarlierBuildsAreRemovedOnceTheFolderIsOurs) {
  SaveBoth(1);
  for (const char* name : {"preferences.json.tmp", "preferences.json.good.tmp", "reminders.json.tmp"})
    Overwrite(name, "half of a save that a kill stopped");
  // The mark stands inside this name and not at its end, which must be enough to spare the file.
  Overwrite("notes.tmp.txt", "not ours");
  EXPECT_EQ(Reload(), kOld);
  EXPECT_THAT(Leftovers(), testing::UnorderedElementsAre("notes.tmp.txt"));
}

TEST_F(PreferenceStoreTest, ADamagedSaveIsSetAsideAndTheLastGoodCopyLoaded) {
  SaveBoth(2);
  // Well-formed, but nested so deeply that a reader that calls itself for each level could run out
  // of stack.
  const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  for (const std::string& damage :
       {std::string(), std::string(R"({"coins":)"), std::string("[1]"), std::string(9, '\0'), deep}) {
    Overwrite("preferences.json", damage);
    EXPECT_EQ(Reload(), kNew);
    // The damaged bytes are kept unchanged, while the save itself is written afresh from the copy.
    EXPECT_EQ(ReadSmallFile(folder_ / "preferences.json.damaged"), damage);
    EXPECT_THAT(SaveText(), HasSubstr("coins"));
  }

  Overwrite("preferences.json", "?");
  Overwrite("preferences.json.good", "?");
  // With both files damaged the store starts empty instead of failing.
  EXPECT_EQ(Reload(), "{}");
}

// Without both of its names a save looks like one from before checksums, which held nothing but numbers and texts.
TEST_F(PreferenceStoreTest, ASaveThatLostBothItsMemberNamesIsSetAsideAndTheLastGoodCopyLoaded) {
  SaveBoth(2);
  std::string namesLost = SaveText();
  // The second letter changes, giving "ckecksum" and below it "vxlues". The text stays valid JSON,
  // so parsing alone does not show the damage.
  namesLost[namesLost.find("checksum") + 1] = 'k';
  namesLost[namesLost.find("values") + 1] = 'x';
  // Truth values, lists and null occur in no early save, so these are damage too and not an old
  // format.
  for (const std::string& damage : {namesLost, std::string(R"({"coins":1,"level":true})"),
                                    std::string(R"({"coins":1,"level":[1]})"), std::string(R"({"coins":null})")}) {
    SCOPED_TRACE(damage);
    Overwrite("preferences.json", damage);
    EXPECT_EQ(Reload(), kNew);
    EXPECT_EQ(ReadSmallFile(folder_ / "preferences.json.damaged"), damage);
  }
}

TEST_F(PreferenceStoreTest, DamageThatStillParsesIsCaughtByTheChecksum) {
  {
    FilePreferenceStore store(folder_.Path());
    store.SetInt("Tilevane_CurrentLevel", 12);
    store.SetInt("Tilevane_CurrentPlayerCoins", 1450);
    store.SetString("Tilevane_PlayerName", "Zoë");
  }
  const std::string good = SaveText();
  const std::string values = Reload();

  std::string misspelt = good;
  // Turns the last letter of the name from l to k. Without the checksum the level would simply
  // seem to be absent.
  misspelt[misspelt.find("CurrentLevel") + 11] = 'k';
  Overwrite("preferences.json", misspelt);
  EXPECT_EQ(Reload(), values);
  EXPECT_EQ(ReadSmallFile(folder_ / "preferences.json.damaged"), misspelt);

  // A fixed seed, so that a failure can be repeated.
  std::mt19937 random(11);
  for (int flip = 0; flip < 200; ++flip) {
    std::string damaged = good;
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, good.size() - 1)(random);
    // The mask starts at 1 because 0 would leave the byte as it was, and an undamaged file proves
    // nothing.
    damaged[at] = static_cast<char>(damaged[at] ^ std::uniform_int_distribution(1, 255)(random));
    Overwrite("preferences.json", damaged);
    EXPECT_EQ(Reload(), values) << "byte " << at << " of " << damaged;
  }

  Overwrite("preferences.json", kOld);
  EXPECT_EQ(Reload(), kOld) << "a save from before checksums";
}

TEST_F(PreferenceStoreTest, UnflushedValuesReachTheDiskAndASlowOneHoldsNobodyUp) {
  // Declared before the store, whose writing thread uses them through the lambda, so they are
  // destroyed after it.
  std::promise<void> writing, release;
  const auto slowDisk = std::make_shared<FaultyDisk>([&](int step) {
    // Step 0 comes once, which matters because a promise can be set only once.
    if (step == 0) {
      writing.set_value();
      release.get_future().wait();
    }
    return true;
  });
  FilePreferenceStore store(folder_.Path(), slowDisk, 10ms);
  store.SetInt("coins", 1);
  writing.get_future().wait();

  // The disk stays stuck until `release` is set below, so if one of these calls waited for it the
  // test would hang.
  store.SetInt("coins", 777);
  store.FlushInBackground();
  EXPECT_EQ(store.GetInt("coins"), 777);
  release.set_value();
  EXPECT_TRUE(ReachesTheDisk("777"));
}

TEST_F(PreferenceStoreTest, FlushingDoesNotWaitForTheSaveDelay) {
  // With a delay of an hour, a save that appears in time can only come from a flush.
  FilePreferenceStore store(folder_.Path(), std::make_shared<Disk>(), 1h);
  store.SetInt("coins", 111);
  store.Flush();
  // Read at once, since Flush returns after the save is written. The background flush below gives
  // no such promise and needs polling.
  EXPECT_THAT(SaveText(), HasSubstr("111"));
  store.SetInt("coins", 222);
  store.FlushInBackground();
  EXPECT_TRUE(ReachesTheDisk("222"));
}

}  // namespace
}  // namespace Boltrix3D
