/*
 * Checks the files kept by analytics, crash reports and reminders by reading them back from a
 * temporary folder. The first two add one JSON object per line to a journal, so a torn line would
 * spoil more than itself, while the reminders keep one object that changes as a whole.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "Platform/Desktop/Storage/FileReminders.h"
#include "Platform/Desktop/Storage/FileTelemetry.h"
#include "Platform/Desktop/Storage/JsonText.h"
#include "Support/FullDisk.h"
#include "Support/TemporaryFolder.h"

namespace Boltrix3D {
namespace {

using namespace std::chrono_literals;

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> records;
  std::ifstream stream(file);
  // Parsing throws on a torn line, so reading the file also proves that its records are whole.
  for (std::string line; std::getline(stream, line);) records.push_back(nlohmann::json::parse(line));
  return records;
}

TEST(RecordsTest, AnalyticsWriteWholeLinesAndOnlyWhileCollecting) {
  const TemporaryFolder folder;
  FileAnalytics analytics(folder.Path());
  analytics.LogEvent("too_early");
  analytics.SetCollectionEnabled(true);
  {
    // Less room than one record needs. No fragment may stay behind, or the next record would be
    // joined to it.
    const FullDisk full(10);
    analytics.LogEvent("no_room");
  }
  analytics.LogEvent("level_complete", {{"level_number", "7"}});

  const auto records = ReadLines(folder / "analytics.jsonl");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].at("event"), "level_complete");
  EXPECT_EQ(records[0].at("parameters").dump(), R"({"level_number":"7"})");

  // Like the save, the journal steps round a link in its place rather than write through it or stop.
  std::filesystem::rename(folder / "analytics.jsonl", folder / "elsewhere");
  std::filesystem::create_symlink(folder / "elsewhere", folder / "analytics.jsonl");
  analytics.LogEvent("beside_a_link");
  analytics.LogEvent("and_after");
  EXPECT_EQ(ReadLines(folder / "elsewhere").size(), 1u);
  const auto afterTheLink = ReadLines(folder / "analytics.jsonl");
  // Both records must be in the new file, so the link is replaced once and not again for the
  // second event.
  ASSERT_EQ(afterTheLink.size(), 2u);
  EXPECT_EQ(afterTheLink[1].at("event"), "and_after");
}

TEST(RecordsTest, AFloodOfErrorsStaysWithinTheCapAndKeepsTheNewest) {
  const TemporaryFolder folder;
  FileCrashReports reports(folder.Path());
  reports.SetCollectionEnabled(true);
  reports.SetCustomKey("device_info", "PC");
  // About 10 MB of bytes that are not UTF-8, so the messages also have to be made fit for JSON.
  for (int i = 0; i < 100; ++i) reports.RecordNonFatal(std::string(100'000, '\xFF'));
  reports.RecordNonFatal("newest");

  std::uintmax_t total = 0;
  // Adds up the whole folder, so that older records moved to another file count towards the cap.
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) total += file.file_size();
  EXPECT_LE(total, 2 * Journal::kMaxBytes);
  const nlohmann::json newest = ReadLines(folder / "crashes.jsonl").back();
  EXPECT_EQ(newest.at("message"), "newest");
  EXPECT_EQ(newest.at("keys").at("device_info"), "PC");
}

TEST(RecordsTest, TheReminderScheduleOutlivesTheProcessUntilCancelled) {
  const TemporaryFolder folder;
  const auto stored = [&] { return ReadJsonObject(folder / "reminders.json").value(); };
  // The member is a text where an object belongs, and scheduling has to replace it instead of
  // failing.
  std::ofstream(folder / "reminders.json") << R"({"reminders":"damaged"})";
  const auto morning = std::chrono::local_days(2027y / 1 / 31) + 9h;
  // This object is gone at the end of the statement, so the next one knows the schedule from the
  // file alone.
  FileReminders(folder.Path()).Schedule({.id = 1, .fireTime = morning, .repeatInterval = 24h});

  FileReminders nextRun(folder.Path());
  nextRun.RegisterChannel({.id = "daily"});
  // The time is stored as local time without a zone, so nine in the morning stays nine wherever
  // the file is read.
  EXPECT_EQ(stored()["reminders"]["1"]["fireTime"], "2027-01-31T09:00:00");
  nextRun.CancelAll();
  EXPECT_FALSE(stored().contains("reminders"));
  EXPECT_TRUE(stored()["channels"].contains("daily"));
}

}  // namespace
}  // namespace Boltrix3D
