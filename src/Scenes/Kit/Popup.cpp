/*
 * Builds a pop-up as a chain of parents: a modal layer that starts switched off, a card in its
 * centre and a ribbon across the card's top edge.
 */
#include "Scenes/Kit/Popup.h"

#include "Core/UI/PopupExit.h"
#include "Engine/UI/Dimmer.h"

namespace Boltrix3D::Kit {

Label& TitleRibbon(Object& card, const Words& words, float width, Hue hue) {
  // Centred 14 units below the card's edge and 170 high, so it reaches 99 units into the card and
  // stands 71 above it.
  Object& ribbon = Picture(card, Theme::InHue("ui/ribbon", hue), FromTop(0, 14, width, 170)).object();
  return Text(ribbon, words, FromTop(0, 70, width - 150, 100), Theme::kCaption.Sized(70).Outlined(Theme::InkOn(hue)));
}

Object& ModalLayer(Object& parent, std::string name) {
  Object& layer = Group(parent, std::move(name));
  layer.SetActive(false);
  layer.Add<HitArea>().modal = true;
  layer.Add<Dimmer>().color = Theme::kDim;
  return layer;
}

// Members are initialised in the order the struct declares them. Keep root, card and title in that
// order, because each is built on the one before.
Popup::Popup(Object& parent, std::string name, const Words& titleWords, Vec2 size, Hue hue)
    : root(ModalLayer(parent, std::move(name))),
      card(Picture(root, "ui/card", At(0, 0, size.x, size.y)).object()),
      title(TitleRibbon(card, titleWords, size.x - 160, hue)) {
  root.Add<PopupExit>();
}

Button& Popup::AddCloseButton(std::string name) const {
  return RoundButton(card, std::move(name), {Anchor::kTopRight, {-26, -26}, {116, 116}}, Hue::Red, "ui/icon-close");
}

}  // namespace Boltrix3D::Kit
