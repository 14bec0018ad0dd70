#pragma once

#include <string_view>

namespace Boltrix3D {

// Records what went wrong, once collection is switched on. Safe on any thread.
class CrashReports {
 public:
  virtual ~CrashReports() = default;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  // Attaches a value to every later record.
  virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
  // An error that the game lived through.
  virtual void RecordNonFatal(std::string_view message) = 0;
};

}  // namespace Boltrix3D
