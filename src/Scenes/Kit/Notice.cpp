/*
 * Builds a ready-made message pop-up by putting a springing entrance, a gently swaying picture and
 * a block of wrapped text on a standard card.
 */
#include "Scenes/Kit/Notice.h"

#include "Core/UI/Sway.h"
#include "Scenes/Kit/PopIn.h"

namespace Boltrix3D::Kit {

Popup Notice(Object& parent, std::string name, std::string titleKey, Hue hue, std::string_view picture,
             std::string textKey) {
  const Popup popup(parent, std::move(name), Entry(std::move(titleKey)), {900, 1060}, hue);
  popup.card.Add<PopIn>();
  Picture(popup.card, picture, FromTop(0, 310, 400, 380)).object().Add<Sway>(Sway::Motion{.travel = {0, 8}, .tilt = 2});
  // Spans 525 to 795 units below the card's top, clear of a button row centred at 900.
  Text(popup.card, Entry(std::move(textKey)), FromTop(0, 660, 760, 270), Theme::kBody);
  return popup;
}

}  // namespace Boltrix3D::Kit
