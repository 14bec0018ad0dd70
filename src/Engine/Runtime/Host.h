#pragma once

#include "Engine/Runtime/Subsystem.h"
#include "Platform/Services.h"

namespace Boltrix3D {

// The machine that the game runs on: its services, and what the game asks of the main loop.
class Host : public Subsystem<Host> {
 public:
  explicit Host(Services services) : services_(std::move(services)) {}

  static const Services& services() { return Get().services_; }
  static PreferenceStore& Preferences() { return *services().preferences; }

  static void Quit() { Get().quitting_ = true; }
  static bool IsQuitting() { return Get().quitting_; }

  // Holds every sound, as while an ad covers the game.
  static void SetAudioPaused(bool paused);
  static bool IsAudioPaused() { return Get().audioPaused_; }

  static void SetTargetFrameRate(int framesPerSecond) { Get().targetFrameRate_ = framesPerSecond; }
  static int TargetFrameRate() { return Get().targetFrameRate_; }

 private:
  Services services_;
  bool quitting_ = false, audioPaused_ = false;
  int targetFrameRate_ = 60;
};

}  // namespace Boltrix3D
