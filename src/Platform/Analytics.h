#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Boltrix3D {

struct AnalyticsParameter {
  std::string name;
  std::string value;
};

// Records what players do, once collection is switched on. Safe on any thread.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace Boltrix3D
