#pragma once

#include <chrono>
#include <string>

namespace Boltrix3D {

// A group of notifications that the player can silence as one.
struct ReminderChannel {
  enum class Importance { Low, Default, High };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
};

struct Reminder {
  int id = 0;
  std::string channelId;
  std::string title;
  std::string text;
  std::string largeIcon;
  std::chrono::local_seconds fireTime;
  std::chrono::seconds repeatInterval{0};  // 0 fires once
};

// Local notifications, which outlive the process. Main thread only. Using an id again replaces its first use.
class Reminders {
 public:
  virtual ~Reminders() = default;

  virtual void RegisterChannel(const ReminderChannel& channel) = 0;
  virtual void Schedule(const Reminder& reminder) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace Boltrix3D
