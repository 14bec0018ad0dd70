/*
 * Equips the canvas with a HouseAdStage, a consent form made at once, and two builders that the
 * stage can call for a banner or a full-screen card. Each builder turns a turn number into an
 * advert and builds a new object on its own layer. Presses on the consent form go straight back to
 * the stage.
 */
#include "Scenes/HouseAds/HouseAdLayers.h"

#include "Ads/House/HouseAdStage.h"
#include "Core/UI/Sway.h"
#include "Engine/Tween/Tweens.h"
#include "Scenes/HouseAds/FullScreenCard.h"
#include "Scenes/Kit/MatchedCaptions.h"
#include "Scenes/Kit/Notice.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

Object& BuildBanner(Object& layer, const Advert& advert) {
  constexpr float kHeight = Theme::kBannerHeight;
  // The strip starts one full height below the screen's edge, with its pivot at the bottom, so it
  // is out of sight until the move at the end brings it up to 0.
  Object& strip =
      Wash(layer, advert.top, Theme::InkOn(advert.hue), {Anchor::kBottomEdge, {0, -kHeight}, {0, kHeight}, {0.5f, 0}})
          .object();
  strip.name = "Banner";
  strip.Add<HitArea>();
  Wash(strip, kWhite.WithAlpha(0.6f), kWhite, {Anchor::kTopEdge, {0, -2}, {0, 4}});
  Picture(strip, "ui/glow", At(-455, -2, 150, 116));
  Picture(strip, advert.icon, At(-455, -2, 104, 104)).object().Add<Sway>(Sway::Motion{.tilt = 5});
  const TextStyle title = Theme::kCaption.Sized(42).Outlined(Theme::InkOn(advert.hue));
  Text(strip, Entry(advert.title), At(10, 22, 780, 54), title).align = TextAlign::Left;
  Text(strip, Entry(advert.pitch), At(65, -30, 910, 44), {.size = 32, .thinning = 0.012f}).align = TextAlign::Left;
  AdMark(strip, {Anchor::kTopRight, {-16, -36}, {100, 52}, {1, 0.5f}});
  // Real time lets the banner slide in even while the game's clock stands still.
  Tweens::AnchoredMove(strip.Require<UIRect>(), Tweens::kY, 0, 0.3f).On(Clock::Real);
  return strip;
}

Object& BuildConsentForm(Object& canvas, HouseAdStage& stage) {
  const Popup popup = Notice(canvas, "ConsentForm", "Consent_title", Hue::Blue, "brand/mascot", "Consent_text");
  Button& decline = PillButton(popup.card, "OnClick_ConsentDeclineBtn", FromBottom(-200, 160, 380, 150), Hue::Blue,
                               "ui/icon-close", Entry("Consent_decline"))
                        .OnClick(stage, &HouseAdStage::OnClick_ConsentDeclineBtn);
  Button& allow = PillButton(popup.card, "OnClick_ConsentAllowBtn", FromBottom(200, 160, 380, 150), Hue::Green,
                             "ui/icon-check", Entry("Consent_allow"))
                      .OnClick(stage, &HouseAdStage::OnClick_ConsentAllowBtn);
  MatchCaptions({decline, allow});
  return popup.root;
}

}  // namespace

void BuildHouseAdLayers(Object& canvas, Object& bannerLayer) {
  auto& stage = canvas.Add<HouseAdStage>();
  // The form is added before the card layer, so full-screen cards come after it in the canvas.
  stage.consentForm = BuildConsentForm(canvas, stage);
  Object& cardLayer = Group(canvas, "FullScreenAds");
  // Both builders capture the layer object itself, not the local name for it, so they stay usable
  // after this function returns, for as long as the layers live.
  stage.buildBanner = [&bannerLayer](int turn) -> Object& { return BuildBanner(bannerLayer, Advert::ForTurn(turn)); };
  stage.buildCard = [&cardLayer](int turn, bool rewarded) -> HouseAdCard& {
    return BuildFullScreenCard(cardLayer, Advert::ForTurn(turn), rewarded);
  };
}

}  // namespace Boltrix3D
