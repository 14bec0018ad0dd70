#pragma once

#include "Game/UI/GameUIHandler.h"
#include "Scenes/Kit/Popup.h"

namespace Boltrix3D {

// A pop-up that deals in coins, and so keeps the balance in sight.
struct GamePopup : Kit::Popup {
  GamePopup(Object& canvas, GameUIHandler& hub, std::string name, const Kit::Words& titleWords, float height, Hue hue);

  // At the bottom right: the same for free, after an ad.
  Button& AddAdButton(std::string name) const;
  // At the bottom left, or in the middle while ads are off.
  static Layout ButtonBesideAd();
};

}  // namespace Boltrix3D
