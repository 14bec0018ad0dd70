#pragma once

#include "Scenes/Kit/Widgets.h"

namespace Boltrix3D::Kit {

// The two ways out of a level, side by side at the foot of `card`, their captions matched.
struct HomeAndRetry {
  HomeAndRetry(Object& card, std::string homeName, std::string retryName, Hue retryHue);

  Button& home;
  Button& retry;
};

}  // namespace Boltrix3D::Kit
