#pragma once

#include <filesystem>
#include <memory>

#include "Platform/Window.h"

namespace Boltrix3D {

// Opens the game's window at once; a size of 0 asks for 9:16, fitting the display. Throws std::runtime_error when
// there is no display or no OpenGL ES 3.
std::shared_ptr<Window> OpenSdlWindow(PixelSize size, const std::filesystem::path& icon);

// A window that needs no display, and starts the graphics driver only when something is drawn.
std::shared_ptr<Window> OpenHeadlessWindow(PixelSize size);

}  // namespace Boltrix3D
