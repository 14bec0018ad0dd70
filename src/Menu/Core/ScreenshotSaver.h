#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// A developer's tool: saves what the screen shows into the player's data folder.
class ScreenshotSaver : public Component {
 public:
  std::string folderPath = "Screenshots", fileName = "screenshot";
  int superSize = 1;  // times the screen's resolution

  void TakeScreenshot() const;
};

}  // namespace Boltrix3D
