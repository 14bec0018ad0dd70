#pragma once

#include <string>
#include <string_view>

namespace Boltrix3D {

// Named parameters that an operator can change without a new build. Safe on any thread.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  // Whether this service, analytics and crash reports can be used on this device. May block.
  virtual bool CheckDependencies() = 0;

  // Asks for fresh values, blocking, and says whether they came. Nothing changes until Activate, so a fetch that its
  // caller gave up on does no harm.
  virtual bool Fetch() = 0;
  virtual void Activate() = 0;

  // Empty when the active values have no such parameter.
  virtual std::string GetString(std::string_view parameter) const = 0;
};

}  // namespace Boltrix3D
