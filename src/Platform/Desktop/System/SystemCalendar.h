#pragma once

#include <ctime>

#include "Platform/Calendar.h"

namespace Boltrix3D {

class SystemCalendar final : public Calendar {
 public:
  std::chrono::local_seconds Now() const override {
    tzset();  // notices a time zone that changed while the game ran
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::local_seconds(std::chrono::seconds(now + local.tm_gmtoff));
  }
};

}  // namespace Boltrix3D
