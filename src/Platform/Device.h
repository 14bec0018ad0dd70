#pragma once

#include <string>

namespace Boltrix3D {

struct DeviceInfo {
  std::string model;
  std::string operatingSystem;
  int memoryMb = 0;
  std::string processor;
  int processorCount = 0;
  std::string graphicsDevice;
  int graphicsMemoryMb = 0;  // 0 where the driver does not tell
};

// The machine that the game runs on. Main thread only.
class Device {
 public:
  virtual ~Device() = default;

  virtual DeviceInfo Describe() const = 0;
  virtual bool IsMobile() const = 0;
};

}  // namespace Boltrix3D
