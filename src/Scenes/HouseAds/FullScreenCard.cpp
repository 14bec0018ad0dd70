/*
 * Builds a full-screen house ad as a pop-up and hands its parts to the HouseAdCard on the pop-up's
 * root, which receives the presses. The poster and pitch come from the advert, while `rewarded`
 * decides whether there is a countdown and how the farewell button is worded. The root is switched
 * on last, once the parts are in place.
 */
#include "Scenes/HouseAds/FullScreenCard.h"

#include "Core/UI/Sway.h"
#include "Engine/UI/ClipRect.h"
#include "Engine/UI/Dimmer.h"
#include "Scenes/Kit/PopIn.h"
#include "Scenes/Kit/Popup.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

void BuildPoster(Object& card, const Advert& advert) {
  Object& frame = Group(card, "Poster", FromTop(0, 520, 844, 804));
  // The wash is 44 units smaller than its group each way, so 844 by 804 leaves 800 by 760 for the
  // painting. The clip keeps the painting from spilling over, and the frame comes later so that it
  // covers the edges.
  Object& poster = Wash(frame, advert.top, advert.bottom, {.size = {-44, -44}}).object();
  poster.Add<ClipRect>();
  advert.paint(poster);
  Picture(frame, "panels/poster-frame");
  AdMark(frame, {Anchor::kTopLeft, {44, -72}, {120, 56}, {0, 0.5f}});
}

void BuildCountdown(Object& card, HouseAdCard& ad) {
  Object& row = Group(card, "Countdown", FromBottom(0, 160, 760, 150));
  Text(row, Entry("Ad_watch_to_the_end"), At(0, 44, 520, 56), Theme::kBody.Sized(38));
  ad.countdownBar = ProgressBar(row, At(0, -24, 520, 60));
  Object& dial = Picture(row, "ui/round-orange", At(-320, -6, 124, 124)).object();
  ad.countdownText = Text(dial, "", At(0, 6, 90, 90), Theme::kCaption.Sized(64).Outlined(Theme::InkOn(Hue::Orange)));
  Picture(row, "menu/feature-gift", At(322, 0, 136, 136)).object().Add<Sway>(Sway::Motion{.tilt = 8, .seconds = 0.8f});
  ad.countdown = row;
}

// Countdown and farewell share the same spot at the card's foot, so the farewell starts hidden and
// the two should not show together.
void BuildFarewell(Object& card, HouseAdCard& ad, bool rewarded) {
  Object& holder = Group(card, "Farewell", FromBottom(0, 160, 580, 156));
  holder.SetActive(false);
  holder.Add<PopIn>();
  PillButton(holder, "OnClick_AdContinueBtn", At(0, 0, 580, 156), Hue::Green,
             rewarded ? "ui/icon-check" : "ui/icon-play", Entry(rewarded ? "Ad_collect" : "Ad_continue"))
      .OnClick(ad, &HouseAdCard::OnClick_Ad);
  ad.farewell = holder;
}

}  // namespace

HouseAdCard& BuildFullScreenCard(Object& parent, const Advert& advert, bool rewarded) {
  const Popup popup(parent, "OnClick_Ad", Entry(advert.title), {940, 1370}, advert.hue);
  auto& ad = popup.root.Add<HouseAdCard>();
  popup.root.Add<Button>().OnClick(ad, &HouseAdCard::OnClick_Ad);
  // Darker than a pop-up's, since one is often open behind.
  popup.root.Require<Dimmer>().color.a = 0.94f;
  popup.card.Add<PopIn>();
  BuildPoster(popup.card, advert);
  Text(popup.card, Entry(advert.pitch), FromTop(0, 1020, 800, 170), Theme::kBody.Sized(48));
  // Without a reward, the card's countdown fields stay unset.
  if (rewarded) BuildCountdown(popup.card, ad);
  BuildFarewell(popup.card, ad, rewarded);
  popup.AddCloseButton("OnClick_AdCloseBtn").OnClick(ad, &HouseAdCard::OnClick_AdCloseBtn);
  popup.root.SetActive(true);
  return ad;
}

}  // namespace Boltrix3D
