#include "Scenes/Initial/AdService.h"

#include "Ads/AdmobAdsHandler.h"
#include "Ads/NetworkNotAvailablePanel.h"
#include "Core/UI/Sway.h"
#include "Engine/Assets/Files.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/Canvas.h"
#include "Scenes/HouseAds/HouseAdLayers.h"
#include "Scenes/Kit/Notice.h"
#include "Scenes/Kit/PopIn.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

// Shows its look only once the wait has lasted long enough to be seen. An ad that is ready opens a frame after the
// request, and an overlay shown at once would flash for that single frame.
class ShowsWhenWaitIsSeen : public Component {
 public:
  explicit ShowsWhenWaitIsSeen(Object& look) : look_(look) {}

 private:
  static constexpr double kUnseenSeconds = 0.25;

  void OnEnable() override {
    shownAt_ = Time::RealNow() + kUnseenSeconds;
    look_->SetActive(false);
  }
  void OnUpdate() override {
    if (!look_->IsActiveSelf() && Time::RealNow() >= shownAt_) look_->SetActive(true);
  }

  Ref<Object> look_;
  double shownAt_ = 0;
};

// It takes presses from the request on, whether or not it is seen yet.
Object& BuildLoadingOverlay(Object& canvas) {
  Object& overlay = Group(canvas, "AdsLoading");
  overlay.SetActive(false);
  overlay.Add<HitArea>().modal = true;
  Object& look = ModalLayer(overlay, "Look");
  overlay.Add<ShowsWhenWaitIsSeen>(look);
  Object& card = Picture(look, "ui/card", At(0, 0, 520, 440)).object();
  card.Add<PopIn>();
  Picture(card, "brand/screw-spinner", At(0, 70, 170, 170)).object().Add<Sway>(Sway::Motion{.spin = -240});
  Text(card, Entry("Ad_loading"), At(0, -90, 440, 110), Theme::kBody);
  return overlay;
}

// It takes no presses: the game goes on beneath it.
Object& BuildNoAdNotice(Object& canvas) {
  // Without its white rim it would melt into the dimmed screen around a pop-up.
  Object& notice = Picture(canvas, "ui/rounded", At(0, 0, 940, 286)).object();
  notice.SetActive(false);
  notice.Add<PopIn>();
  Picture(notice, "ui/rounded", {.size = {-16, -16}}, Theme::kInk);
  Picture(notice, "panels/no-ad", At(-320, 6, 230, 220)).object().Add<Sway>(Sway::Motion{.tilt = 4, .seconds = 1});
  Text(notice, Entry("Ad_none"), At(120, 0, 600, 210), Theme::kCaption.Sized(48).Wrapped());
  return notice;
}

Object& BuildNetworkPanel(Object& canvas) {
  const Popup popup = Notice(canvas, "NetworkNotAvailable", "Network_required_title", Hue::Orange, "panels/no-network",
                             "Network_required_text");
  popup.root.Add<NetworkNotAvailablePanel>().okBtn = PillButton(
      popup.card, "okBtn", FromBottom(0, 160, 520, 156), Hue::Red, "ui/icon-close", Entry("Network_required_quit"));
  return popup.root;
}

}  // namespace

AdsManager& BuildAdService() {
  Object& canvas = Screenful("Ads", Theme::kAboveEveryScene);
  canvas.Require<Canvas>().outsideTheGame = true;
  auto& service = canvas.Add<AdsManager>();
  service._adMobAdsHandler = canvas.Add<AdmobAdsHandler>();
  service._defaultAdsData = ReadPackaged("settings/DefaultConfig.json");

  Object& bannerLayer = SafeGroup(canvas, "Banners");
  service.adsLoading = BuildLoadingOverlay(canvas);
  service.noAdsAvailable = BuildNoAdNotice(canvas);
  BuildHouseAdLayers(canvas, bannerLayer);
  service.networkNotAvailable = BuildNetworkPanel(canvas);
  return service;
}

}  // namespace Boltrix3D
