/*
 * Gives the system clock's time as local time, by adding the UTC offset that holds at that very
 * moment, daylight saving included.
 */
#pragma once

#include <ctime>

#include "Platform/Calendar.h"

namespace Boltrix3D {

class SystemCalendar final : public Calendar {
 public:
  std::chrono::local_seconds Now() const override {
    const std::time_t now = std::time(nullptr);
    return std::chrono::local_seconds(std::chrono::seconds(now) + OffsetAt(now));
  }
  std::chrono::minutes UtcOffset() const override { return OffsetAt(std::time(nullptr)); }

 private:
  static std::chrono::minutes OffsetAt(std::time_t time) {
    tzset();  // notices a time zone that changed while the game ran
    std::tm local{};
    localtime_r(&time, &local);
    // The field counts seconds east of UTC, so 19800 gives 330 minutes.
    return std::chrono::minutes(local.tm_gmtoff / 60);
  }
};

}  // namespace Boltrix3D
