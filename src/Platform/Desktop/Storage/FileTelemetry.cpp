/*
 * Turns events and errors into JSON records for a journal, which drops them while collection is
 * off.
 */
#include "Platform/Desktop/Storage/FileTelemetry.h"

#include <nlohmann/json.hpp>

namespace Boltrix3D {

void FileAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  auto values = nlohmann::json::object();
  // Of two parameters with the same name, the later one wins.
  for (const AnalyticsParameter& parameter : parameters) values[parameter.name] = parameter.value;
  journal_.Append({{"event", name}, {"parameters", std::move(values)}});
}

void FileCrashReports::SetCustomKey(std::string_view key, std::string_view value) {
  const std::lock_guard lock(keysMutex_);
  keys_[std::string(key)] = value;
}

void FileCrashReports::RecordNonFatal(std::string_view message) {
  constexpr std::size_t kMaxMessageBytes = 4096;
  const std::lock_guard lock(keysMutex_);
  // The cut may fall inside a UTF-8 character; the journal prints the broken bytes as the
  // replacement character.
  journal_.Append({{"fatal", false}, {"message", message.substr(0, kMaxMessageBytes)}, {"keys", keys_}});
}

}  // namespace Boltrix3D
