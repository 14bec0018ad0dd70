/*
 * Pairs each telemetry interface with a journal of its own, one for events and one for errors.
 * Both journals start disabled, so nothing is recorded until SetCollectionEnabled(true), and each
 * is switched separately.
 */
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "Platform/Analytics.h"
#include "Platform/CrashReports.h"
#include "Platform/Desktop/Storage/Journal.h"

namespace Boltrix3D {

// Events go to analytics.jsonl in the data folder, and never leave the machine.
class FileAnalytics final : public Analytics {
 public:
  explicit FileAnalytics(const std::filesystem::path& folder) : journal_(folder / "analytics.jsonl") {}

  void SetCollectionEnabled(bool enabled) override { journal_.SetEnabled(enabled); }
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;

 private:
  Journal journal_;
};

// Errors go to crashes.jsonl beside them.
class FileCrashReports final : public CrashReports {
 public:
  explicit FileCrashReports(const std::filesystem::path& folder) : journal_(folder / "crashes.jsonl") {}

  void SetCollectionEnabled(bool enabled) override { journal_.SetEnabled(enabled); }
  void SetCustomKey(std::string_view key, std::string_view value) override;
  void RecordNonFatal(std::string_view message) override;

 private:
  Journal journal_;
  // Guards keys_, which one thread may set while another records an error.
  std::mutex keysMutex_;
  // Kept in memory even while collection is off, and copied whole into each error record. Setting
  // a key again replaces its value.
  std::map<std::string, std::string> keys_;
};

}  // namespace Boltrix3D
