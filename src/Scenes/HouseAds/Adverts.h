#pragma once

#include "Scenes/Kit/Widgets.h"

namespace Boltrix3D {

// One of the game's own features, as the house ads praise it.
struct Advert {
  const char* title;  // keys of the string table
  const char* pitch;
  const char* icon;
  Hue hue;
  Color top, bottom;
  // Fills a poster of about 800 by 760 units.
  void (*paint)(Object& poster);

  // They take turns, round and round.
  static const Advert& ForTurn(int turn);
};

// The yellow "Ad" that every house ad wears. It grows sideways from its pivot to fit the word.
void AdMark(Object& parent, const Layout& layout);

}  // namespace Boltrix3D
