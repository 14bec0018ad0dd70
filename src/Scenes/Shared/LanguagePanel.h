#pragma once

#include "Game/Services/LocalizationHandler.h"
#include "Scenes/Kit/Popup.h"

namespace Boltrix3D {

// The pop-up with a flag for each language. Saving does not close it: that is up to the scene.
struct LanguagePanel : Kit::Popup {
  explicit LanguagePanel(Object& canvas);

  LocalizationHandler& handler;  // runs from the scene's start, whether or not the panel is ever opened
  Button& save;
};

}  // namespace Boltrix3D
