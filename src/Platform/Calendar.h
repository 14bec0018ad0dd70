#pragma once

#include <chrono>

namespace Boltrix3D {

class Calendar {
 public:
  virtual ~Calendar() = default;

  // The date and time on the player's wall clock. It jumps when the player changes the clock or the time zone.
  virtual std::chrono::local_seconds Now() const = 0;
  // How far that clock is ahead of UTC.
  virtual std::chrono::minutes UtcOffset() const { return {}; }
};

}  // namespace Boltrix3D
