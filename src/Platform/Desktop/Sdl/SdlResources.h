#pragma once

#include <SDL.h>

#include <memory>

namespace Boltrix3D {

// Keeps one of SDL's subsystems running, if it starts at all.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() {
    if (running_) SDL_QuitSubSystem(flag_);
  }

  bool IsRunning() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

template <auto Release>
struct SdlDeleter {
  void operator()(auto* object) const { Release(object); }
};

// Owns an object that SDL made, and gives it back through `Release`.
template <class T, auto Release>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Release>>;

}  // namespace Boltrix3D
