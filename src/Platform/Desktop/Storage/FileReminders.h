#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

#include "Platform/Reminders.h"

namespace Boltrix3D {

// Keeps the schedule in reminders.json. A desktop shows nothing.
class FileReminders final : public Reminders {
 public:
  explicit FileReminders(const std::filesystem::path& folder) : file_(folder / "reminders.json") {}

  void RegisterChannel(const ReminderChannel& channel) override;
  void Schedule(const Reminder& reminder) override;
  void CancelAll() override;

 private:
  // Applies a JSON merge patch to the file.
  void Patch(const nlohmann::json& patch);

  const std::filesystem::path file_;
};

}  // namespace Boltrix3D
