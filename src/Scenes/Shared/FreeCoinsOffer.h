#pragma once

#include "Engine/UI/Button.h"

namespace Boltrix3D {

struct FreeCoinsOffer {
  Object& root;     // for the shop to hide while ads are off
  Button& watchAd;  // for the shop to bind
};

// A shop's card that offers coins for an ad, at least 740 by 300 units. It also gives the scene its FreeCoinsGrant.
FreeCoinsOffer BuildFreeCoinsOffer(Object& parent, const Layout& layout);

}  // namespace Boltrix3D
