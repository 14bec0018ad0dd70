#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <nlohmann/json_fwd.hpp>

namespace Boltrix3D {

// A file of JSON lines, each stamped with its time. When it is full it becomes `<name>.old`, so that the two together
// never exceed twice the cap. It writes nothing until it is enabled. Safe on any thread.
class Journal {
 public:
  static constexpr std::uintmax_t kMaxBytes = 256 << 10;

  explicit Journal(std::filesystem::path file) : file_(std::move(file)) {}

  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // A record that the disk refuses, or that alone exceeds the cap, is dropped: none is worth troubling the player.
  void Append(nlohmann::json record);

 private:
  const std::filesystem::path file_;
  std::atomic<bool> enabled_ = false;
  std::mutex mutex_;
};

}  // namespace Boltrix3D
