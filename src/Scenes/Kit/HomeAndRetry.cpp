/*
 * Places two pills of equal size at the card's foot and matches their captions. With centres 192
 * to either side and a width of 364, a gap of 20 remains between them.
 */
#include "Scenes/Kit/HomeAndRetry.h"

#include "Scenes/Kit/MatchedCaptions.h"

namespace Boltrix3D::Kit {

HomeAndRetry::HomeAndRetry(Object& card, std::string homeName, std::string retryName, Hue retryHue)
    : home(PillButton(card, std::move(homeName), FromBottom(-192, 160, 364, 150), Hue::Blue, "ui/icon-home",
                      Entry("Home"))),
      retry(PillButton(card, std::move(retryName), FromBottom(192, 160, 364, 150), retryHue, "ui/icon-restart",
                       Entry("Retry"))) {
  MatchCaptions({home, retry});
}

}  // namespace Boltrix3D::Kit
