#pragma once

#include <atomic>

#include "Engine/Runtime/Time.h"
#include "Platform/Calendar.h"
#include "Platform/Reachability.h"

namespace Boltrix3D {

// A wall clock that a script sets, and that then runs with the game's frames.
class ScriptedCalendar : public Calendar {
 public:
  void Set(std::chrono::local_seconds now) { start_ = now - Elapsed(); }
  std::chrono::local_seconds Now() const override { return start_ + Elapsed(); }

 private:
  static std::chrono::seconds Elapsed() { return std::chrono::seconds(static_cast<std::int64_t>(Time::RealNow())); }

  std::chrono::local_seconds start_ = std::chrono::local_days(std::chrono::year(2027) / 1 / 1) + std::chrono::hours(12);
};

class ScriptedReachability : public Reachability {
 public:
  std::atomic<bool> online = true;

  bool IsOnline() const override { return online; }
};

}  // namespace Boltrix3D
