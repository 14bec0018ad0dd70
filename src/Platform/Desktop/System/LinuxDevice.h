#pragma once

#include <optional>

#include "Platform/Device.h"

namespace Boltrix3D {

class LinuxDevice final : public Device {
 public:
  DeviceInfo Describe() const override;
  bool IsMobile() const override { return false; }

 private:
  mutable std::optional<DeviceInfo> info_;  // gathered at first use, since /proc/cpuinfo is slow to read
};

}  // namespace Boltrix3D
