/*
 * Turns each call into a small JSON patch and merges it into the stored object, so that one
 * channel or reminder changes while the others stay. Patch reads the file anew each time, and
 * nothing is kept in memory between calls. A file that yields no JSON object counts as an empty
 * one.
 */
#include "Platform/Desktop/Storage/FileReminders.h"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

#include "Platform/Desktop/Storage/Disk.h"
#include "Platform/Desktop/Storage/JsonText.h"
#include "Platform/Log.h"

namespace Boltrix3D {

void FileReminders::RegisterChannel(const ReminderChannel& channel) {
  // Indexed by the enumerator's value, so the order here must follow the enum's.
  static constexpr const char* kImportanceNames[] = {"low", "default", "high"};
  nlohmann::json patch;
  patch["channels"][channel.id] = {{"name", channel.name},
                                   {"description", channel.description},
                                   {"importance", kImportanceNames[static_cast<int>(channel.importance)]}};
  Patch(patch);
}

void FileReminders::Schedule(const Reminder& reminder) {
  const std::tm fireTime = fmt::gmtime(reminder.fireTime.time_since_epoch().count());  // already local: no zone applies
  nlohmann::json patch;
  // Keyed by id, so scheduling id 7 twice leaves a single entry "7" with the later values.
  patch["reminders"][std::to_string(reminder.id)] = {{"channel", reminder.channelId},
                                                     {"title", reminder.title},
                                                     {"text", reminder.text},
                                                     {"largeIcon", reminder.largeIcon},
                                                     {"fireTime", fmt::format("{:%FT%T}", fireTime)},
                                                     {"repeatSeconds", reminder.repeatInterval.count()}};
  Patch(patch);
}

// In a merge patch null removes the member, so all reminders go while the channels stay.
void FileReminders::CancelAll() { Patch({{"reminders", nullptr}}); }

void FileReminders::Patch(const nlohmann::json& patch) {
  const nlohmann::json before = ReadJsonObject(file_).value_or(nlohmann::json::object());
  nlohmann::json after = before;
  after.merge_patch(patch);
  // The channel is registered anew with every level, which should not cost a wait for the disk.
  if (after == before) return;
  // After a failure this patch is lost, and the next call starts from what the file holds.
  if (!Disk().Replace(file_, PrintJson(after, 2) + '\n')) Log::Warning("The reminders could not be stored");
}

}  // namespace Boltrix3D
