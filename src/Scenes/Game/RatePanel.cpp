/*
 * Builds the rating pop-up and connects its review and close buttons to a RateUsManager on its
 * root. The manager also gets the review button's localized caption and the coin burst that plays
 * towards the given coin. The root is returned for the caller to keep.
 */
#include "Scenes/Game/RatePanel.h"

#include "Core/UI/Sway.h"
#include "Game/Services/RateUsManager.h"
#include "Scenes/Kit/Celebrations.h"
#include "Scenes/Kit/Entrances.h"
#include "Scenes/Kit/Popup.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

// Five stars in an arch, with a wave running through them.
void AddStars(Object& card) {
  // Has no size of its own; the stars are placed around this point.
  Object& stars = Group(card, "Stars", FromTop(0, 530, 0, 0));
  for (const float place : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
    // Size, height and tilt all follow from the distance to the middle star. The middle one is 156
    // wide and upright; the one at place 2 is 128 wide, 292 to the right, 36 lower and turned by
    // -14 degrees, with a phase of -0.24.
    const float side = 156 - 14 * glm::abs(place);
    Object& star = Picture(stars, "panels/rate-star", At(place * 146, -9 * place * place, side, side)).object();
    star.SetLocalRotation(TurnAbout(kForward, -7 * place));
    star.Add<Sway>(Sway::Motion{.travel = {0, 6}, .seconds = 1.8f, .phase = -0.12f * place});
  }
  AnimateOneByOne(stars);
}

}  // namespace

Object& BuildRatePanel(Object& canvas, Object& coin) {
  const Popup popup(canvas, "RatePanel", Entry("Rate_title"), {900, 1130}, Hue::Orange);
  auto& manager = popup.root.Add<RateUsManager>();

  Rays(popup.card, FromTop(0, 310, 460, 460));
  Picture(popup.card, "brand/mascot", FromTop(0, 290, 330, 330));
  AddStars(popup.card);
  Text(popup.card, Entry("Rate_plea"), FromTop(0, 730, 740, 150), Theme::kBody);

  Button& review = PillButton(popup.card, "OnReviewButtonClicked", FromBottom(0, 190, 740, 190), Hue::Green,
                              "ui/icon-heart", Entry("Rate_for_coins"))
                       .OnClick(manager, &RateUsManager::OnReviewButtonClicked);
  // The caption is looked up beneath the button, which relies on the button having been given one.
  Label& caption = *review.object().GetInChildren<Label>();
  caption.fontSize = 48;
  caption.wrap = true;
  popup.AddCloseButton("OnCancelButtonClicked").OnClick(manager, &RateUsManager::OnCancelButtonClicked);

  manager.rateUsBtnText = caption.object().Require<LocalizedLabel>();
  manager.particleAnimation = CoinBurst(popup.card, coin);
  return popup.root;
}

}  // namespace Boltrix3D
