#pragma once

#include "Scenes/Kit/Widgets.h"

namespace Boltrix3D::Kit {

// A ribbon across the top edge of `card`; returns its caption.
Label& TitleRibbon(Object& card, const Words& words, float width, Hue hue);

// Covers the screen, dims what is behind it and takes every press. It starts switched off, and may be scaled in.
Object& ModalLayer(Object& parent, std::string name);

// A cream card under a title ribbon, on a modal layer. It leaves with a short fade when switched off.
struct Popup {
  Popup(Object& parent, std::string name, const Words& titleWords, Vec2 size, Hue hue = Hue::Purple);

  Object& root;  // the panel, to switch on and off
  Object& card;  // for the contents; the ribbon covers its top 100 units
  Label& title;

  Button& AddCloseButton(std::string name) const;
};

}  // namespace Boltrix3D::Kit
