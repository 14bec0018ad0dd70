#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Assets/Bitmap.h"
#include "Engine/Render/FrameStats.h"
#include "Platform/Services.h"
#include "Platform/Window.h"

namespace Boltrix3D {

struct ScreenshotRequest;

// The engine: owns its subsystems and runs the frame. There is one at a time.
class Application {
 public:
  Application(Services services, std::uint64_t seed);
  // Destroys every object and saves the preferences.
  ~Application();

  // Runs frames in the window, by the wall clock, until the game quits.
  void Run();

  // The pieces of Run, for whoever brings a clock and input of their own.
  void Resize(PixelSize size);
  void Handle(WindowEvent event);
  void Step(double realSeconds);
  void BuildDrawList();
  // Draws the list away from the window and waits for the pixels.
  FrameStats DrawOffScreen();
  Bitmap Screenshot();

 private:
  struct Subsystems;

  void SetInBackground(bool inBackground);
  void SwitchScene();
  void SaveScreenshot(const ScreenshotRequest& request);

  std::unique_ptr<Subsystems> engine_;
  bool inBackground_ = false;
};

}  // namespace Boltrix3D
