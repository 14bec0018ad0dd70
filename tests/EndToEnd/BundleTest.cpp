/*
 * Plays the game against a loopback server to check how level and preview bundles reach the data
 * folder and what happens when they arrive late, broken or not at all. A test first sets the
 * server's replies and the version in the settings, then loads a level, and then looks at the
 * folder, the request counts and the stored version. That stored version is the link between
 * attempts: it moves on only after a successful download, so a failed one is tried again under the
 * same version. The folder and the server belong to the fixture, so they outlast a game that is
 * ended and started again.
 */
#include <fmt/format.h>
#include <sys/wait.h>

#include <fstream>
#include <mutex>
#include <thread>

#include "Ads/AdsManager.h"
#include "Core/PlayerData.h"
#include "Engine/Assets/AssetBundle.h"
#include "Engine/Assets/Files.h"
#include "Engine/Async/Jobs.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Runtime/ScopeExit.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Level/BundleNames.h"
#include "Game/Screw/ScrewHandler.h"
#include "Game/UI/GameUIHandler.h"
#include "Platform/HttpClient.h"
#include "Platform/Url.h"
#include "Support/FullDisk.h"
#include "Support/GameTest.h"
#include "Support/LoopbackServer.h"
#include "Support/TemporaryFolder.h"
#include "content/Bundles.h"
#include "driver/ProgramPath.h"

namespace Boltrix3D {

namespace {

using namespace std::chrono_literals;
using Fault = LoopbackServer::Fault;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The real client, but a test cannot wait half a minute for a stall. Only where one is planned, though: on a busy
// machine a healthy transfer can pause for as long.
class ImpatientHttp : public HttpClient {
 public:
  // Atomic because the test sets it while downloads may run on another thread.
  std::atomic<bool> expectsStall = false;

  explicit ImpatientHttp(std::shared_ptr<HttpClient> real) : real_(std::move(real)) {}

  HttpResult Get(const HttpRequest& request) override { return real_->Get(request); }
  HttpResult Download(const HttpRequest& request, const std::filesystem::path& file,
                      std::atomic<float>& progress) override {
    // The request is const, so the shorter timeout goes into a copy. Half a minute becomes 0.3
    // seconds, and only for the level file.
    HttpRequest impatient = request;
    if (expectsStall && request.url.ends_with("/leveldata2")) impatient.stallTimeout /= 100;
    return real_->Download(impatient, file, progress);
  }

 private:
  std::shared_ptr<HttpClient> real_;
};

// Writes a level back as JSON by hand. Colours go out as plain numbers, so a value outside the
// enum can be written too; the name is not escaped and must hold no quotes.
std::string RecordText(const LevelData& level) {
  std::vector<std::string> pairs;
  for (const BoxPair& pair : level.boxPairs)
    pairs.push_back(fmt::format(R"({{"color":{},"count":{}}})", static_cast<int>(pair.color), pair.count));
  return fmt::format(R"({{"totalScrews":{},"levelName":"{}","boxPairs":[{}]}})", level.totalScrews, level.levelName,
                     fmt::join(pairs, ","));
}

class BundleTest : public GameTest {
 protected:
  void SetUp() override {
    // Wraps the client that the game would have used and keeps a handle to it, so that a test can
    // announce a stall later. The kill test calls this again to start the game on the same folder.
    StartLevel(2, {.dataFolder = folder_ / "data", .adjustServices = [this](Services& services) {
                     services.http = http_ = std::make_shared<ImpatientHttp>(services.http);
                   }});
  }

  // Returns a reference, so what a test writes here is what the next load reads.
  static Extra& Settings() { return AdsManager::instance->_firebaseJsonData.extra; }
  static std::string Packed(const std::string& name) { return ReadPackaged("bundles/" + name); }

  void UseHealthyServer(const std::string& version) {
    // Serving a path again replaces its reply but does not reset its request count, which the
    // tests add up over several calls.
    for (const std::string name : {"leveldata2", "previewlevels"}) server_.Serve("/" + name, {Packed(name)});
    Settings().assetBundleDataLoadURLAndroid = server_.Url();
    Settings().assetBundleVersion = version;
  }

  // True if the level plays, false if it ends in the notice.
  bool Plays(int level) {
    PlayerData::CurrentLevel.Set(level);
    Scenes::Load("Game");
    // The scene before may be Game as well, so one step lets the load begin before Until looks for
    // that name.
    driver().Step();
    driver().Until("Game");
    driver().Wait(0.6);
    const bool failed = CanPress("OnClick_LoadingRetryBtn") && CanPress("OnClick_LoadingHomeBtn");
    // The notice and a closed loading panel exclude each other. A panel still open without both
    // buttons, or closed with them, fails here whatever the caller expects.
    EXPECT_NE(failed, !ScrewHandler::Instance->loadingPanel->IsActive());
    return !failed;
  }

  std::vector<std::string> BundlesOnDisk() const {
    std::vector<std::string> names;
    // Matches level files, the preview file and unfinished downloads by the "level" in their
    // names, and leaves out the other files of the game.
    for (const auto& file : std::filesystem::directory_iterator(folder_ / "data"))
      if (file.path().filename().string().find("level") != std::string::npos) names.push_back(file.path().filename());
    return names;
  }

  std::string BundleOf(const Content::Assets& assets) const {
    // Written beside the data folder, not in it, so that it never shows up in BundlesOnDisk. Each
    // call overwrites the last bundle.
    Content::WriteBundle(assets, folder_ / "made");
    return ReadFile(folder_ / "made").value();
  }

  TemporaryFolder folder_;
  LoopbackServer server_;
  std::shared_ptr<ImpatientHttp> http_;
};

TEST_F(BundleTest, WithNoServerThePackedLevelsPlayLoopAndSwapTheirFile) {
  driver().reachability().online = false;
  ASSERT_TRUE(Plays(20));
  EXPECT_THAT(BundlesOnDisk(), UnorderedElementsAre("leveldata2", "previewlevels"));
  EXPECT_EQ(PlayerData::LocalAssetBundleDataVersion.Get(), Packed("version.txt"));
  // Level 20 is the last in leveldata2 and 21 the first in leveldata3, and the file no longer
  // needed is removed.
  ASSERT_TRUE(Plays(21));
  EXPECT_THAT(BundlesOnDisk(), UnorderedElementsAre("leveldata3", "previewlevels"));
  ASSERT_TRUE(Plays(51));
  EXPECT_EQ(ScrewHandler::Instance->levelBeingPlayed, 11);
}

TEST_F(BundleTest, LevelsBeyondTheLastRepeatFromElevenAndThoseBelowOneReadAsOne) {
  // Each row holds total, stored and played. Past the total, levels repeat from 11 with a period
  // of total - 10: for 50, level 91 gives (91 - 11) % 40 + 11 = 11, and INT_MAX gives 36 + 11 =
  // 47. With a total of 10 the period would be 0, and 12 stays 12.
  const std::array<int, 3> cases[] = {{50, 50, 50}, {50, 90, 50},      {50, 91, 11}, {11, 40, 11},
                                      {10, 12, 12}, {50, INT_MAX, 47}, {50, 0, 1},   {50, INT_MIN, 1}};
  for (const auto [total, stored, played] : cases) {
    Settings().app_TotalLevel = total;
    PlayerData::CurrentLevel.Set(stored);
    EXPECT_EQ(ScrewHandler::CalculateLoopedLevel(), played) << stored << " of " << total;
  }
  Settings().app_TotalLevel = 50;
  EXPECT_TRUE(Plays(-3));
  EXPECT_TRUE(IsShown("Level 1"));
}

TEST_F(BundleTest, FilesAreFetchedOnceForEachVersion) {
  // The counts are running totals: the second start with "a" adds no fetch, while "A" is another
  // version, since case matters.
  const std::pair<const char*, int> starts[] = {{"a", 1}, {"a", 1}, {"A", 2}};
  for (const auto& [version, fetches] : starts) {
    UseHealthyServer(version);
    EXPECT_TRUE(Plays(11));
    EXPECT_EQ(server_.RequestCount("/leveldata2"), fetches);
    EXPECT_EQ(server_.RequestCount("/previewlevels"), fetches);
    EXPECT_EQ(PlayerData::LocalAssetBundleDataVersion.Get(), version);
  }
}

TEST_F(BundleTest, AFailedDownloadKeepsTheOldFileAndVersionAndTheNextAttemptPlays) {
  const std::string good = Packed("leveldata2");
  // The 404 and 500 replies carry a good bundle, so the status alone has to refuse them. The
  // redirect also leads to a good file, so following it would let the level play and be noticed.
  // For the full disk the reply is sound and the disk is what fails.
  const std::pair<const char*, LoopbackServer::Reply> failures[] = {
      {"404", {good, 404}},
      {"500", {good, 500}},
      {"error page", {"<html>Sorry</html>"}},
      {"cut short", {.body = good, .fault = Fault::CutShort}},
      {"stall", {.body = good, .fault = Fault::Stall}},
      {"redirect to a file", {.status = 302, .redirectTo = FileUrl(PackagedPath("bundles/leveldata2"))}},
      {"full disk", {good}},
  };
  // Gives the rounds below a file and a version that are worth keeping.
  UseHealthyServer("first");
  ASSERT_TRUE(Plays(11));
  for (const auto& [name, reply] : failures) {
    SCOPED_TRACE(name);
    // Each round ends with a success under its own name, so the old version is "first" in the
    // first round and the name of the round before in the others.
    const std::string oldVersion = Settings().assetBundleVersion;
    Settings().assetBundleVersion = name;
    server_.Serve("/leveldata2", reply);
    http_->expectsStall = reply.fault == Fault::Stall;
    {
      // The limit is half the bundle, so writing stops midway. It ends with this block, before the
      // healthy attempt has to write. The string_view makes this a comparison of text rather than
      // of pointers.
      const FullDisk disk(std::string_view(name) == "full disk" ? good.size() / 2 : RLIM_INFINITY);
      EXPECT_FALSE(Plays(11));
    }
    http_->expectsStall = false;
    EXPECT_EQ(PlayerData::LocalAssetBundleDataVersion.Get(), oldVersion);
    EXPECT_EQ(ReadFile(folder_ / "data/leveldata2"), good);
    // The version stays the one that just failed; had the failure stored it, the level file would
    // not be fetched again.
    UseHealthyServer(name);
    EXPECT_TRUE(Plays(11));
    EXPECT_THAT(BundlesOnDisk(), UnorderedElementsAre("leveldata2", "previewlevels"));
  }
}

TEST_F(BundleTest, AKillInMidDownloadLeavesNothingThatCountsAsCurrent) {
  UseHealthyServer("served");
  server_.Serve("/leveldata2", {.body = Packed("leveldata2"), .fault = Fault::Stall});
  // Ends the game in this process, so that the one started below has the folder to itself.
  GameTest::TearDown();

  const std::filesystem::path drive = ProgramPath("boltrix-drive");
  FILE* game = popen(
      fmt::format("echo $$ >{0}/pid; exec '{1}' --data {0}/data >/dev/null", folder_.Path().string(), drive.string())
          .c_str(),
      "w");
  fmt::print(game, R"(pref Tilevane_CurrentLevel 11
config {{"extra":{{"app_SkipMenuScene":1,"assetBundleVersion":"served","assetBundleDataLoadURLAndroid":"{}"}}}}
start
wait 10
)",
             server_.Url());
  // The pipe stays open and its stream is buffered, so without this the commands might not reach
  // the game.
  std::fflush(game);
  // Waits up to 20 seconds for the request, then a moment longer so that the incoming file exists
  // when the game is killed.
  for (int round = 0; round < 2000 && server_.RequestCount("/leveldata2") == 0; ++round)
    std::this_thread::sleep_for(10ms);
  std::this_thread::sleep_for(100ms);
  kill(std::stoi(ReadFile(folder_ / "pid").value()), SIGKILL);
  pclose(game);
  // SIGKILL leaves no chance to tidy up. The partial file must still bear its incoming name, as
  // under the final name it could pass for a whole one.
  EXPECT_THAT(BundlesOnDisk(), UnorderedElementsAre(HasSubstr("incoming"), "previewlevels"));

  SetUp();
  UseHealthyServer("served");
  EXPECT_TRUE(Plays(11));
  // The restart also clears away the partial file that the killed game left.
  EXPECT_THAT(BundlesOnDisk(), UnorderedElementsAre("leveldata2", "previewlevels"));
}

TEST_F(BundleTest, ADamagedFileIsFetchedAgainAndNoOtherFolderIsEverRead) {
  ASSERT_TRUE(Plays(11));
  std::ofstream(folder_ / "data/leveldata2") << "damaged";
  // This attempt fails on the damaged file and deletes it, which lets the next one get a new copy.
  EXPECT_FALSE(Plays(11));
  EXPECT_TRUE(Plays(11));

  // A version not yet stored forces a fetch. No attempt succeeds, so it serves for all the
  // addresses.
  Settings().assetBundleVersion = "from elsewhere";
  // The first address leads to real bundles, so a client that followed it would make the level
  // play.
  for (const std::string& address :
       {FileUrl(PackagedPath("bundles")), std::string("file:bundles/../bundles"), std::string("ftp://127.0.0.1")}) {
    Settings().assetBundleDataLoadURLAndroid = address;
    EXPECT_FALSE(Plays(11)) << address;
  }
}

TEST_F(BundleTest, WithoutItsPreviewFileALevelPlaysWithoutItsStrip) {
  const auto showsStrip = [] { return GameUIHandler::instance->allLevelImageObj[0]->object().IsActive(); };
  UseHealthyServer("no preview");
  server_.Serve("/previewlevels", {"Not found", 404});
  EXPECT_TRUE(Plays(11));
  EXPECT_FALSE(showsStrip());

  std::ofstream(folder_ / "data/previewlevels") << "damaged";
  EXPECT_TRUE(Plays(11));
  EXPECT_FALSE(showsStrip());

  // The version is the same as before, so a missing preview comes back without a new one.
  UseHealthyServer("no preview");
  EXPECT_TRUE(Plays(11));
  EXPECT_TRUE(showsStrip());
}

TEST_F(BundleTest, ATricklingDownloadOffersHomeAfterTenSecondsAndLeavingEndsItWithoutATrace) {
  constexpr const char* kHome = "OnClick_LoadingPanelHomeBtn";
  UseHealthyServer("trickling");
  server_.Serve("/leveldata2", {.body = Packed("leveldata2"), .fault = Fault::Trickle, .delay = 50ms});
  // Plays is of no use here: it waits for the Game scene, and this test leaves while the download
  // is still running.
  PlayerData::CurrentLevel.Set(11);
  Scenes::Load("Game");
  // Home comes with the words that say why it is there.
  const auto stillComing = [] {
    return IsShown("Your level is still on its way. Wait here, or go home and come back.");
  };
  // Looks at 9.5 and again at 10.5 seconds, either side of the ten.
  driver().Wait(9.5);
  EXPECT_FALSE(CanPress(kHome));
  EXPECT_FALSE(stillComing());
  driver().Wait(1);
  ASSERT_TRUE(CanPress(kHome));
  EXPECT_TRUE(stillComing());
  EXPECT_THAT(BundlesOnDisk(), Contains(HasSubstr("incoming")));

  // Leaving is no failure, so nothing of it reads as one.
  std::mutex guard;
  std::vector<std::string> errorsLogged;
  // Lines may be logged from other threads, hence the lock; the view is copied into a string
  // because it need not outlive the call.
  Log::SetListener([&](Log::Level level, std::string_view line) {
    const std::scoped_lock lock(guard);
    if (level == Log::Level::Error) errorsLogged.emplace_back(line);
  });
  // The listener refers to the locals above. Declared after them, this runs before they are
  // destroyed, and the lock taken at the end is released earlier still.
  const ScopeExit stopListening([] { Log::SetListener({}); });
  driver().Press(kHome);
  driver().Until("Menu");
  // Allows up to three seconds for the download's job to notice that it is no longer wanted.
  for (int round = 0; round < 300 && Jobs::AnyRunning(); ++round) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(Jobs::AnyRunning());
  // Runs some more frames, in which a late result of the ended job could still log an error or
  // leave a file.
  driver().Wait(0.5);
  EXPECT_THAT(BundlesOnDisk(), UnorderedElementsAre("previewlevels"));
  const std::scoped_lock lock(guard);
  EXPECT_THAT(errorsLogged, IsEmpty());
}

TEST_F(BundleTest, HostileBundlesEndInTheNotice) {
  const AssetBundle good(PackagedPath("bundles/leveldata2"));
  // The model's name is built from the level's name in the record, so both have to come from the
  // same bundle.
  const std::string record = *good.Find("Level_11"),
                    modelName = BundleNames::Model(11, ParseLevelData(record).levelName), model = *good.Find(modelName);
  const auto withRecord = [&](const std::string& text) { return BundleOf({{"Level_11", text}, {modelName, model}}); };
  const auto withModel = [&](const std::string& text) { return BundleOf({{"Level_11", record}, {modelName, text}}); };
  std::string flipped = withRecord(record);
  flipped[flipped.size() / 2] ^= 0x10;
  // Parses the good record anew for each case, so changes do not add up. Only the pairs change;
  // totalScrews stays, so an extra box no longer agrees with it.
  const auto withPairs = [&](const std::function<void(std::vector<BoxPair>&)>& change) {
    LevelData level = ParseLevelData(record);
    change(level.boxPairs);
    return withRecord(RecordText(level));
  };

  // Each bundle departs from the good one in few places, so that it gets as far as the check it is
  // meant for. kColorCount is the first value past the last colour, and the bomb's padding alone
  // reaches kMostBytes, so the whole goes beyond it.
  const std::pair<const char*, std::string> bundles[] = {
      {"flipped byte", flipped},
      {"no model", BundleOf({{"Level_11", record}})},
      {"huge count", withRecord(R"({"boxPairs":[{"color":"Red","count":2000000000}]})")},
      {"a colour outside the twelve", withPairs([](auto& pairs) { pairs[0].color = BucketColor(kColorCount); })},
      {"a pair of no boxes", withPairs([](auto& pairs) { pairs.emplace_back(); })},
      {"no box pair", withPairs([](auto& pairs) { pairs.clear(); })},
      {"a box too many", withPairs([](auto& pairs) { ++pairs[0].count; })},
      {"deep record", withRecord(std::string(100'000, '['))},
      {"NaN", withModel(R"({"parts":[{"box":[NaN,1,1e999]}]})")},
      {"huge repeat", withModel(R"({"parts":[{"box":1,"repeat":{"count":1000000000,"around":"y"}}]})")},
      {"deep model", withModel(std::string(100'000, '['))},
      {"climbing names", BundleOf({{"../escaped", "x"}, {"Level_11", R"({"levelName":"/../../escaped"})"}})},
      {"bomb",
       BundleOf({{"Level_11", record}, {modelName, model}, {"padding", std::string(AssetBundle::kMostBytes, '\0')}})},
  };
  // No bad bundle may store this version, or the next one would not be fetched and its round would
  // prove nothing.
  UseHealthyServer("one version throughout");
  for (const auto& [name, bytes] : bundles) {
    server_.Serve("/leveldata2", {bytes});
    EXPECT_FALSE(Plays(11)) << name;
    EXPECT_THAT(BundlesOnDisk(), UnorderedElementsAre("previewlevels")) << name;
  }
  // An entry called "../escaped", unpacked in the data folder, would land here.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "escaped"));
  // The file was deleted, so Retry fetches it again.
  UseHealthyServer("one version throughout");
  driver().Press("OnClick_LoadingRetryBtn");
  driver().Until("Game");
  EXPECT_FALSE(CanPress("OnClick_LoadingRetryBtn"));
  // One request for each bad bundle and one for Retry shows that no round ran on a file left from
  // another.
  EXPECT_EQ(server_.RequestCount("/leveldata2"), std::ssize(bundles) + 1);
}

}  // namespace

}  // namespace Boltrix3D
