#include "Platform/Desktop/System/LinuxDevice.h"

#include <SDL.h>
#include <SDL_opengles2.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <fstream>

namespace Boltrix3D {
namespace {

// What follows `key` on the first line that starts with it, less the punctuation around it.
std::string ReadField(const char* file, std::string_view key, const char* fallback) {
  constexpr const char* kPunctuation = " \t:=\"";
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    const std::size_t first = line.find_first_not_of(kPunctuation, key.size());
    if (line.starts_with(key) && first != std::string::npos) {
      return line.substr(first, line.find_last_not_of(kPunctuation) + 1 - first);
    }
  }
  return fallback;
}

std::string OperatingSystem() {
  utsname kernel{};
  uname(&kernel);
  return fmt::format("{} {} {}", ReadField("/etc/os-release", "PRETTY_NAME", kernel.sysname), kernel.release,
                     kernel.machine);
}

// Only a running graphics driver can tell, and starting one is too much to pay for a name.
std::string GraphicsDevice() {
  if (!SDL_GL_GetCurrentContext()) return "Unknown";
  const auto getString = reinterpret_cast<PFNGLGETSTRINGPROC>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "Unknown";
}

}  // namespace

DeviceInfo LinuxDevice::Describe() const {
  if (!info_) {
    DeviceInfo& info = info_.emplace();
    info.model = ReadField("/sys/class/dmi/id/product_name", "", "PC");
    info.operatingSystem = OperatingSystem();
    info.memoryMb = SDL_GetSystemRAM();
    info.processor = ReadField("/proc/cpuinfo", "model name", "Unknown");
    info.processorCount = SDL_GetCPUCount();
    info.graphicsDevice = GraphicsDevice();
  }
  return *info_;
}

}  // namespace Boltrix3D
