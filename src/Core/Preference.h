#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Boltrix3D {

// One key of the preference store. Nothing is cached, and nothing is flushed.
struct IntPreference {
  std::string_view key;
  int fallback = 0;
  // A stored value below this reads as the fallback, as an absent one does.
  int least = std::numeric_limits<int>::min();

  int Get() const;
  void Set(int value) const;
  // Stops at the ends of the int range.
  void Add(std::int64_t amount) const;
  // A switch is on only when it is exactly 1.
  bool IsOn() const { return Get() == 1; }
};

struct StringPreference {
  std::string_view key;
  std::string_view fallback;

  std::string Get() const;
  void Set(std::string_view value) const;
};

// Returns once everything set so far is on disk.
void FlushPreferences();

}  // namespace Boltrix3D
