/*
 * Separates callers that want a vibration, by pattern or by length, from the platform's way of
 * making it.
 */
#pragma once

#include <cstdint>

namespace Boltrix3D {

enum class HapticPattern { Pop, Peek, Nope };

class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void Initialize() = 0;
  virtual void Play(HapticPattern pattern) = 0;
  virtual void Vibrate(std::int64_t milliseconds) = 0;
};

}  // namespace Boltrix3D
