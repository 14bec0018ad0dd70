#pragma once

#include "Game/UI/WinPanel.h"
#include "Scenes/Kit/Popup.h"

namespace Boltrix3D {

// In a level: high enough to clear the strip of levels.
inline constexpr Layout kCoinBarInLevel{Anchor::kTopRight, {-170, -66}, {290, 100}};

// A coin bar in front of a pop-up's dimmed layer and of the header's bar, shown while the pop-up is.
Kit::CoinBar CoinBarOver(const Kit::Popup& popup);

// The win panel of either mode: `WinPanelLook look(canvas); look.Wire(look.root.Add<GameWinPanel>());`
struct WinPanelLook : Kit::Popup {
  explicit WinPanelLook(Object& canvas);

  // Adds the multiplier bar and the claim buttons, and hands everything to `panel`.
  void Wire(WinPanel& panel) const;

  Kit::CoinBar coinBar;
};

}  // namespace Boltrix3D
