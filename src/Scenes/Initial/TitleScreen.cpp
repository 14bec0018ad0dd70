/*
 * Fills the title canvas from back to front: landscape, logo, mascot, then the loading bar. The
 * GameStarter is added first because the loading bar hands it the slider, percentage and text that
 * it is to drive. The update panel is built by a separate call and may share the canvas.
 */
#include "Scenes/Initial/TitleScreen.h"

#include "Ads/UpdatePanel.h"
#include "Core/Text/BoltrixTable.h"
#include "Core/UI/Sway.h"
#include "Scenes/Kit/Celebrations.h"
#include "Scenes/Kit/Notice.h"
#include "Scenes/Kit/PopIn.h"
#include "Scenes/Menu/Landscape.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

void BuildLogo(Object& canvas) {
  Object& logo = Group(canvas, "Logo", {Anchors::At(0.5f, 0.79f), {0, 0}, {940, 415}});
  Rays(logo, At(0, 20, 1300, 1300), kWhite.WithAlpha(0.5f));
  Object& letters = Picture(logo, "brand/logo").object();
  letters.Add<PopIn>(0.6f);
  letters.Add<Sway>(Sway::Motion{.travel = {0, 10}});
  // Each spark packs its place into x and y and its side into z. The side also sets the delay and
  // spin: a spark of 70 waits 0.35 and turns at 70, one of 40 waits 0.2 and turns at 40, so they
  // do not move in step.
  for (const Vec3 spark : {Vec3(-440, 220, 70), Vec3(450, -110, 56), Vec3(300, 250, 44), Vec3(-330, -150, 40)}) {
    Object& object = Picture(logo, "ui/spark", At(spark.x, spark.y, spark.z, spark.z)).object();
    object.Add<PopIn>(0, spark.z / 200);
    object.Add<Sway>(Sway::Motion{.spin = spark.z});
  }
}

void BuildMascot(Object& canvas) {
  // The pivot lies at the middle of the lower edge, so `foot` is where a figure stands, and
  // changing its size does not lift it off the ground.
  const auto stand = [&](std::string_view sprite, Vec2 foot, Vec2 size, float delay) -> Object& {
    Object& object = Picture(canvas, sprite, {Anchor::kBottom, foot, size, {0.5f, 0}}).object();
    object.Add<PopIn>(0, delay);
    return object;
  };
  // The delays rise from 0.05 to 0.3, which brings in the mascot first and then the lids, one
  // after the other.
  stand("brand/mascot", {0, 370}, {476, 588}, 0.05f).Add<Sway>(Sway::Motion{.tilt = 2, .seconds = 1.6f});
  stand("game/lid-Blue", {280, 395}, {150, 162}, 0.2f);
  stand("game/lid-Red", {-235, 380}, {130, 141}, 0.3f);
}

void BuildLoadingBar(Object& canvas, GameStarter& starter) {
  Object& bar = Group(canvas, "LoadingBar", FromBottom(0, 250, 800, 76));
  starter.loadingBar = bar;
  starter.loadingSlider = ProgressBar(bar, {});
  starter.loadingPercent = Text(bar, "", At(0, 2, 300, 60), Theme::kCaption.Sized(44));
  // This has to come before the label is made, as its width is measured from this text plus three
  // dots.
  starter._baseText = BoltrixTable::Text("Loading_data", starter._baseText);
  // Set from the left, so that the words stand still while the dots come and go, in a box as wide as the words with
  // all their dots, so that they stand centred under the bar.
  Label& text = Text(bar, starter._baseText + "...", FromBottom(0, -48, 780, 60), Theme::kCaption.Sized(44));
  text.align = TextAlign::Left;
  // Only the width changes. It is measured once, so a longer text set later would not widen the
  // box.
  text.rect().SetSize({text.CurrentLayout().size.x, text.rect().Size().y});
  starter.loadingText = text;
}

}  // namespace

GameStarter& BuildTitleScreen(Object& canvas) {
  auto& starter = canvas.Add<GameStarter>();
  starter.loadingCurve = Curve::EaseInOut();
  BuildLandscape(canvas, {0.8f, 0.64f});
  BuildLogo(canvas);
  BuildMascot(canvas);
  BuildLoadingBar(canvas, starter);
  return starter;
}

Object& BuildUpdatePanel(Object& canvas) {
  const Popup popup = Notice(canvas, "UpdatePanel", "Update_title", Hue::Purple, "panels/update-rocket", "Update_text");
  // The UpdatePanel component goes on the root, so the button's handler lives as long as the
  // pop-up does.
  PillButton(popup.card, "OnClickUpdateBtn", FromBottom(0, 160, 560, 156), Hue::Green, "ui/icon-download",
             Entry("Update_button"))
      .OnClick(popup.root.Add<UpdatePanel>(), &UpdatePanel::OnClickUpdateBtn);
  return popup.root;
}

}  // namespace Boltrix3D
