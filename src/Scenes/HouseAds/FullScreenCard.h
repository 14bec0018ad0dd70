/*
 * Declares the builder of a full-screen house ad for one advert.
 */
#pragma once

#include "Ads/House/HouseAdCard.h"
#include "Scenes/HouseAds/Adverts.h"

namespace Boltrix3D {

HouseAdCard& BuildFullScreenCard(Object& parent, const Advert& advert, bool rewarded);

}  // namespace Boltrix3D
