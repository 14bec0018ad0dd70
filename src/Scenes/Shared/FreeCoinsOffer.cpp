/*
 * Builds the card that offers coins for an ad, with the prize on the left and the terms on the
 * right, and returns its root and its button still unbound.
 */
#include "Scenes/Shared/FreeCoinsOffer.h"

#include "Core/UI/Sway.h"
#include "Game/Services/FreeCoinsGrant.h"
#include "Scenes/Kit/Celebrations.h"

namespace Boltrix3D {

using namespace Kit;

FreeCoinsOffer BuildFreeCoinsOffer(Object& parent, const Layout& layout) {
  // An object of its own, so that hiding the card leaves it running. Every call creates another
  // one.
  Object::Create("FreeCoinsGrant").Add<FreeCoinsGrant>();

  Object& card = Picture(parent, Theme::InHue("ui/button", Hue::Violet), layout).object();
  card.name = "FreeCoinsOffer";
  // Prize and terms are anchored at shares of the card's width: 920 units put them at about 212
  // and 635.
  Object& prize = Group(card, "Prize", {Anchors::At(0.23f, 0.5f), {0, 14}});
  Rays(prize, At(0, 0, 280, 280));
  Picture(prize, "rewards/coins-medium", At(0, 22, 220, 190)).object().Add<Sway>(Sway::Motion{.travel = {0, 5}});
  Text(prize, "+" + std::to_string(FreeCoinsGrant::kCoins), At(0, -72, 220, 90), Theme::kCaption.Sized(72));

  Object& terms = Group(card, "Terms", {Anchors::At(0.69f, 0.5f), {0, 14}});
  Text(terms, Entry("FreeCoins_title"), At(0, 72, 390, 76), Theme::kCaption.Outlined(Theme::InkOn(Hue::Violet)));
  return {card, PillButton(terms, "OnClick_WatchAdToGetCoinBtn", At(0, -46, 370, 136), Hue::Green, "ui/icon-video",
                           Entry("FreeCoins_watch"))};
}

}  // namespace Boltrix3D
