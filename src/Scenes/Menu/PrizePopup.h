#pragma once

#include "Scenes/Kit/Popup.h"

namespace Boltrix3D {

// Celebrates a reward with rays, confetti and a fanfare.
struct PrizePopup : Kit::Popup {
  // `buttonName` and `buttonCaption` are those of its only button.
  PrizePopup(Object& canvas, std::string name, std::string buttonName, const Kit::Words& buttonCaption);

  Object& stage;  // in front of the rays, for the prize
  Button& button;
};

}  // namespace Boltrix3D
