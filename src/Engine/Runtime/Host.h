#pragma once

#include <optional>
#include <utility>

#include "Engine/Runtime/Subsystem.h"
#include "Platform/Services.h"

namespace Boltrix3D {

struct ScreenshotRequest {
  std::filesystem::path file;
  int scale = 1;  // times the window's resolution
};

// The machine that the game runs on: its services, and what the game asks of the main loop.
class Host : public Subsystem<Host> {
 public:
  explicit Host(Services services) : services_(std::move(services)) {}

  static const Services& services() { return Get().services_; }
  static PreferenceStore& Preferences() { return *services().preferences; }

  static void Quit() { Get().quitting_ = true; }
  static bool IsQuitting() { return Get().quitting_; }

  // Holds every sound, as while an ad covers the game. Once the ad has lifted the game takes presses again while its
  // sound is still held for a moment, and their clicks are heard.
  static void SetAudioPaused(bool paused, bool clicksHeard = false);
  static bool IsAudioPaused() { return Get().audioPaused_; }
  static bool AreClicksHeard() { return !Get().audioPaused_ || Get().clicksHeard_; }

  static void SetTargetFrameRate(int framesPerSecond) { Get().targetFrameRate_ = framesPerSecond; }
  static int TargetFrameRate() { return Get().targetFrameRate_; }

  // The PNG is written at the end of the frame.
  static void RequestScreenshot(ScreenshotRequest request) { Get().screenshot_ = std::move(request); }
  std::optional<ScreenshotRequest> TakeScreenshotRequest() { return std::exchange(screenshot_, std::nullopt); }

 private:
  Services services_;
  bool quitting_ = false, audioPaused_ = false, clicksHeard_ = false;
  int targetFrameRate_ = 60;
  std::optional<ScreenshotRequest> screenshot_;
};

}  // namespace Boltrix3D
