/*
 * Builds a cover for the starting level under the canvas and hands its moving pieces to the
 * ScrewHandler: progress slider, percent label, slow-load group and failure notice. Nothing here
 * measures progress or decides when a piece is shown; that is done through the stored references.
 * The notice is a child of the panel, so it can be seen only while the panel itself is active.
 */
#include "Scenes/Game/LoadingPanel.h"

#include "Core/SceneNames.h"
#include "Core/UI/Sway.h"
#include "Engine/Scene/Scenes.h"
#include "Scenes/Kit/MatchedCaptions.h"
#include "Scenes/Kit/PopIn.h"
#include "Scenes/Kit/Popup.h"
#include "Scenes/Kit/Sky.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

// Shared by the two ways home, the one on the failure notice and the one in the slow-load group.
void GoHome() { Scenes::Load(SceneName::kMenu); }

Object& BuildFailureNotice(Object& panel) {
  const Popup popup(panel, "LoadingFailedNotice", Entry("Oops"), {860, 960}, Hue::Orange);
  Picture(popup.card, "panels/broken-box", FromTop(0, 300, 380, 340));
  Text(popup.card, Entry("Level_failed_to_load"), FromTop(0, 580, 720, 190), Theme::kBody);
  // This button and the next are 370 wide with centres 390 apart, which leaves a gap of 20 between
  // them.
  Button& home = PillButton(popup.card, "OnClick_LoadingHomeBtn", FromBottom(-195, 160, 370, 150), Hue::Blue,
                            "ui/icon-home", Entry("Home"))
                     .OnClick(panel, GoHome);
  Button& retry = PillButton(popup.card, "OnClick_LoadingRetryBtn", FromBottom(195, 160, 370, 150), Hue::Green,
                             "ui/icon-restart", Entry("Retry"))
                      .OnClick(panel, Scenes::Reload);
  MatchCaptions({home, retry});
  return popup.root;
}

}  // namespace

void BuildLoadingPanel(Object& canvas, ScrewHandler& controller) {
  Object& panel = Group(canvas, "LoadingPanel");
  panel.Add<HitArea>().modal = true;
  Sky(panel);
  Picture(panel, "brand/logo", At(0, 330, 860, 380)).object().Add<Sway>(Sway::Motion{.travel = {0, 12}});
  Picture(panel, "brand/screw-spinner", At(0, -110, 190, 190)).object().Add<Sway>(Sway::Motion{.spin = 240});
  controller.loadingSlider = ProgressBar(panel, At(0, -330, 700, 64));
  controller.loadingPercent = Text(panel, "0%", At(0, -420, 300, 70));
  controller.loadingPanel = panel;
  // A way home for a level that is slow to come, with words that say it is still on its way.
  Object& slow = Group(panel, "StillLoading", At(0, -650, 780, 340));
  Text(slow, Entry("Level_still_loading"), FromTop(0, 80, 760, 160), Theme::kCaption.Sized(44).Wrapped());
  PillButton(slow, "OnClick_LoadingPanelHomeBtn", FromBottom(0, 75, 370, 150), Hue::Blue, "ui/icon-home", Entry("Home"))
      .OnClick(panel, GoHome);
  slow.Add<PopIn>();
  // Stays out of sight until it is set active through loadingHomeButton, which refers to the whole
  // group, words included, and not to the button alone.
  slow.SetActive(false);
  controller.loadingHomeButton = slow;
  // Built last, so that it lies over the slider, the spinner and the slow-load group.
  controller.loadingFailedNotice = BuildFailureNotice(panel);
}

}  // namespace Boltrix3D
