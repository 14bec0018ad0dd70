#pragma once

#include <filesystem>

#include "Platform/Services.h"
#include "Platform/Window.h"

namespace Boltrix3D {

struct DesktopOptions {
  std::filesystem::path dataFolder;  // empty: the user's XDG data folder
  PixelSize windowSize;              // 0: 9:16, fitting the display
  bool headless = false;             // needs no display or sound card, and never opens a link
};

// Throws std::runtime_error, with a sentence meant for the player, when the game cannot run: a second copy holds the
// data folder, the packaged data is missing, or there is no display or no OpenGL ES 3.
Services MakeDesktopServices(const DesktopOptions& options);

}  // namespace Boltrix3D
