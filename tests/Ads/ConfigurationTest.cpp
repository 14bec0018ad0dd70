/*
 * Checks how the ads configuration is parsed and how the environment file decides what gets
 * logged. The parse tests put a fragment of JSON into an otherwise empty configuration and read
 * the typed result. The log tests write a settings file, start a host on it in a child process and
 * compare all that the child prints.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "Ads/DebugLogger.h"
#include "Ads/FirebaseJsonData.h"
#include "Engine/Runtime/Host.h"
#include "Support/TemporaryFolder.h"

namespace Boltrix3D {

namespace {

FirebaseJsonData ParseWithExtra(const std::string& extra) {
  // The text goes in as it is, so a case can also pass broken JSON such as a lone brace.
  return FirebaseJsonData::Parse(R"({"splashAdsSetting": {}, "admobAdsConfig": {}, "extra": )" + extra + "}");
}

TEST(ConfigurationRecordTest, KeysMatchExactlyFirstAndThenInAnyCase) {
  // app_TotalLevel is 2 although APP_TOTALLEVEL comes first with 1, because the exact key wins.
  // STORYLEVELCOUNTER and levelinter have no exact rival and so match in any case.
  const Extra extra = ParseWithExtra(R"({"APP_TOTALLEVEL": 1, "app_TotalLevel": 2, "STORYLEVELCOUNTER": 3,
      "levelinter": [4, 5], "assetBundleVersion": null, "unknown": {"a": []}})")
                          .extra;
  EXPECT_EQ(extra.app_TotalLevel, 2);
  EXPECT_EQ(extra.storyLevelCounter, 3);
  EXPECT_THAT(extra.levelInter, testing::ElementsAre(4, 5));
  EXPECT_EQ(extra.assetBundleVersion, "");
  EXPECT_EQ(extra.FreeGiftTreasureLimit, 0);
}

TEST(ConfigurationRecordTest, OneBadValueFailsTheWholeParse) {
  // 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits, so it has to be refused. Null fails
  // for a number, though a string takes it.
  for (const char* extra : {"null", "[]", "{", R"({"app_TotalLevel": "many"})", R"({"app_TotalLevel": 4294967297})",
                            R"({"app_TotalLevel": null})", R"({"levelInter": 3})", R"({"levelInter": [[1]]})",
                            R"({"assetBundleVersion": {}})"})
    EXPECT_ANY_THROW(ParseWithExtra(extra)) << extra;
  EXPECT_ANY_THROW(FirebaseJsonData::Parse("null"));
}

TEST(ConfigurationRecordTest, OnlyAPresentSceneOfExactlyThatNameHasIdentifiers) {
  const AdmobDataContainer ads = FirebaseJsonData::Parse(R"({"splashAdsSetting": {}, "extra": {},
      "admobAdsConfig": {"Menu": null, "Game": {"BannerAdId": "b"}, "StoryLevel": {}}})")
                                     .admobAdsConfig;
  EXPECT_EQ(ads.TryGetValue("Game")->CurrentPlatformBannerId(), "b");
  // Here game differs in case, Menu is null and Initial is absent; an empty object, as for
  // StoryLevel, gives nothing either.
  for (const char* scene : {"game", "Menu", "Initial", "StoryLevel"})
    EXPECT_EQ(ads.TryGetValue(scene), nullptr) << scene;
}

// A null `settings` leaves the file out.
void LogUnder(const char* settings) {
  const TemporaryFolder packaged;
  std::filesystem::create_directory(packaged / "settings");
  if (settings) std::ofstream(packaged / "settings/EnvironmentConfig.json") << settings;
  const Host host({.packagedFolder = packaged.Path()});
  DebugLogger::LogWarning("gated");
  Log::Info("always");
}

// The mode is read once in a process, so each case gets a fresh one.
TEST(DebugLoggerDeathTest, OnlyDebugModeWritesGatedLines) {
  // This style starts the test program anew for the child, so no mode that was read before carries
  // over.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Mode": "Debug"})", "warning: gated\ninfo: always\n"},
      {R"({"Mode": "dEBUG"})", "warning: gated\ninfo: always\n"},
      {R"({"Mode": 0})", "warning: gated\ninfo: always\n"},
      {R"({"Mode": "Production"})", "info: always\n"},
      {R"({"Mode": "production"})", "info: always\n"},
      {R"({"Mode": 1})", "info: always\n"},
      {nullptr, "error: EnvironmentConfig not found in Resources folder!\ninfo: always\n"}};
  // Eq holds the child's whole error output against the text, so one extra line fails the case.
  for (const auto& [settings, log] : cases)
    EXPECT_EXIT((LogUnder(settings), std::_Exit(0)), testing::ExitedWithCode(0), testing::Eq(log));
}

// Debug mode logs every ad identifier, so a slip in the file must leave it off.
TEST(DebugLoggerDeathTest, AnUnknownModeCountsAsProductionWithAWarning) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const char* settings : {R"({"Mode": "Prod"})", R"({"Mode": " Production"})", R"({"Mode": 2})",
                               R"({"Mode": 1.5})", R"({"Mode": true})", R"({"mode": "Production"})", "{}"})
    EXPECT_EXIT((LogUnder(settings), std::_Exit(0)), testing::ExitedWithCode(0),
                testing::MatchesRegex("warning: EnvironmentConfig's Mode .* is unknown, so it counts as "
                                      "Production\ninfo: always\n"))
        << settings;
}

}  // namespace

}  // namespace Boltrix3D
