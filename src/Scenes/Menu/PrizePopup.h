#pragma once

#include "Scenes/Kit/Popup.h"
#include "Scenes/Menu/MenuKit.h"

namespace Boltrix3D {

// Celebrates a reward with rays, confetti and a fanfare.
struct PrizePopup : Kit::Popup {
  // `buttonName` and `buttonCaption` are those of its only button.
  PrizePopup(Object& canvas, std::string name, std::string buttonName, const Kit::Words& buttonCaption);

  // For a prize that a rewarded ad pays while it still covers the game and holds its sound: the confetti waits for the
  // ad to lift, when the prize is first seen, and the fanfare for the sound to come back.
  void CheerAfterTheAd() const;

  Object& stage;  // in front of the rays, for the prize
  Button& button;
};

// The pop-up in which `panel` shows the items that it has paid, each `iconSize` across.
template <class Panel>
Object& BuildItemsPrize(Object& canvas, std::string name, Panel& panel, float iconSize) {
  const PrizePopup prize(canvas, std::move(name), "OnClick_GetItButton", Kit::Entry("Prize_got_it"));
  panel.successPanelMiddleRewardImageContainer = Kit::RewardIcons(prize.stage, Kit::At(0, 0, 780, 0), iconSize);
  prize.button.OnClick(panel, &Panel::OnClick_GetItButton);
  return prize.root;
}

}  // namespace Boltrix3D
