/*
 * A holder that starts switched off gets an ad component, a surface for the ad and a signboard
 * that serves as the surface's face. The surface reports loading, failure, impressions and payment
 * to the ad component through subscriptions, and a press on the sign goes to that same component.
 */
#include "Scenes/HouseAds/DisplayAd.h"

#include "Ads/DisplayAdSurface.h"
#include "Ads/ImmersiveAd.h"
#include "Core/PlayerData.h"
#include "Core/UI/Sway.h"
#include "Scenes/HouseAds/Adverts.h"
#include "Scenes/Kit/PopIn.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

Object& BuildSignboard(Object& holder, ImmersiveAd& ad, const Advert& advert) {
  Object& sign = Picture(holder, "ui/rounded").object();
  sign.name = "OnAdClicked";
  sign.SetActive(false);
  sign.Add<PopIn>();
  sign.Add<Button>().OnClick(ad, &ImmersiveAd::OnAdClicked);
  Picture(sign, "ui/rounded", {.size = {-12, -12}}, advert.top).bottomColor = advert.bottom;
  Picture(sign, advert.icon, FromTop(0, 76, 100, 100)).object().Add<Sway>(Sway::Motion{.tilt = 5});
  Text(sign, Entry(advert.title), FromBottom(0, 50, 168, 76), Theme::kCaption.Sized(32).Wrapped());
  AdMark(sign, FromTop(0, 0, 76, 50));
  return sign;
}

}  // namespace

UIRect& BuildDisplayAd(Object& parent, const Layout& layout) {
  Object& holder = Group(parent, "DisplayAd", layout);
  holder.SetActive(false);
  // This sits on the parent, since the holder it is given starts switched off.
  parent.Add<ImmersiveAdStatusChecker>().adObjects = {holder};

  auto& ad = holder.Add<ImmersiveAd>();
  auto& surface = holder.Add<DisplayAdSurface>();
  surface.unitId = "house/display";
  // The turn is read once, while building, so later level changes leave the sign as it is. A level
  // of -1 counts as turn 0.
  surface.face = BuildSignboard(holder, ad, Advert::ForTurn(std::max(PlayerData::CurrentLevel.Get(), 0)));
  surface.loaded.Subscribe(ad, &ImmersiveAd::OnAdLoaded);
  surface.failedToLoad.Subscribe(ad, &ImmersiveAd::OnAdFailedToLoad);
  surface.impression.Subscribe(ad, &ImmersiveAd::OnAdImpression);
  surface.paid.Subscribe(ad, &ImmersiveAd::OnAdPaidEvent);
  return holder.Require<UIRect>();
}

}  // namespace Boltrix3D
