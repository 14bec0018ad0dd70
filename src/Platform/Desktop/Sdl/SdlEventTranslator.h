#pragma once

#include <SDL.h>

#include <optional>

#include "Platform/Window.h"

namespace Boltrix3D {

// Turns SDL's events into the game's, dropping those that mean nothing to it.
class SdlEventTranslator {
 public:
  // The two sizes differ on a dense screen, where SDL reports the mouse in points.
  std::optional<WindowEvent> Translate(const SDL_Event& event, PixelSize points, PixelSize pixels);

 private:
  std::optional<WindowEvent> TranslateWindowChange(Uint8 change);

  bool minimised_ = false;
};

}  // namespace Boltrix3D
