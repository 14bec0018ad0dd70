/*
 * Lays out pop-ups with a coin bar over the card and one or two buttons at its foot.
 */
#include "Scenes/Game/GamePopup.h"

#include "Ads/AdsManager.h"
#include "Core/UI/CoinCounter.h"
#include "Scenes/Shared/WinPanelLook.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

// At a width of 364, sides -1 and 1 leave a gap of 20 between the buttons; 0 centres a lone one.
constexpr Layout BottomButton(float side) { return FromBottom(side * 192, 165, 364, 160); }

}  // namespace

GamePopup::GamePopup(Object& canvas, GameUIHandler& hub, std::string name, const Words& titleWords, float height,
                     Hue hue)
    : Popup(canvas, std::move(name), titleWords, {860, height}, hue) {
  // hub.coinCounter must be set by now.
  hub.coinCounter->texts.emplace_back(CoinBarOver(*this).amount);
}

Button& GamePopup::AddAdButton(std::string name) const {
  return PillButton(card, std::move(name), BottomButton(1), Hue::Green, "ui/icon-video", Entry("Offer_free"));
}

Layout GamePopup::ButtonBesideAd() {
  return BottomButton(AdsManager::instance->IsCurrentPlaterformAdsEnabled() ? -1 : 0);
}

}  // namespace Boltrix3D
