/*
 * Builds the story scene's pause, fail and win panels and connects their buttons to two components
 * on the canvas. The order in AddPanels matters: the fail panel sends its home button to the pause
 * component and its retry button to the game flow, so both must exist before it. The flow then
 * gets the fail and win panels to work with.
 */
#include "Scenes/Story/StoryPanels.h"

#include "Core/UI/Sway.h"
#include "Game/StoryLevel/StoryGamePanel.h"
#include "Game/StoryLevel/StoryLevelWinPanel.h"
#include "Game/StoryLevel/StoryPausePanel.h"
#include "Scenes/Kit/Entrances.h"
#include "Scenes/Kit/HomeAndRetry.h"
#include "Scenes/Shared/PausePanelLook.h"
#include "Scenes/Shared/WinPanelLook.h"

namespace Boltrix3D::Story {

using namespace Kit;

namespace {

StoryPausePanel& AddPausePanel(Object& canvas, Object& hud) {
  // On the canvas, because it has to hear the pause button while its panel is off.
  auto& pause = canvas.Add<StoryPausePanel>();
  const PausePanelLook look(canvas);
  // One component fills both of the places that Wire asks for.
  look.Wire(pause, pause);
  pause.PausePanel = look.root;
  PauseButton(hud).OnClick(pause, &StoryPausePanel::OnClick_PauseBtn);
  return pause;
}

// The fail panel's own component handles neither button, so leaving for home takes the same path
// here as from the pause panel.
Object& AddFailPanel(Object& canvas, StoryGamePanel& flow, StoryPausePanel& pause) {
  const Popup popup(canvas, "FailPanel", Entry("Oops"), {860, 900}, Hue::Red);
  popup.root.Add<StoryFailPanel>();
  Picture(Group(popup.card, "Heart", FromTop(0, 300, 320, 320)), "panels/heart-broken")
      .object()
      .Add<Sway>(Sway::Motion{.tilt = 5, .seconds = 2.4f});
  Text(popup.card, Entry("Story_fail_about"), FromTop(0, 550, 700, 150), Theme::kBody);
  const HomeAndRetry ways(popup.card, "OnClick_HomeBtn", "OnStoryLevelRetry", Hue::Green);
  ways.home.OnClick(pause, &StoryPausePanel::OnClick_HomeBtn);
  ways.retry.OnClick(flow, &StoryGamePanel::OnStoryLevelRetry);
  AnimateContents(popup.card);
  return popup.root;
}

StoryLevelWinPanel& AddWinPanel(Object& canvas) {
  const WinPanelLook look(canvas);
  auto& panel = look.root.Add<StoryLevelWinPanel>();
  look.Wire(panel);
  panel.scoreText = look.coinBar.amount;
  return panel;
}

}  // namespace

std::vector<Ref<Object>> AddPanels(Object& canvas, Object& hud) {
  StoryPausePanel& pause = AddPausePanel(canvas, hud);
  auto& flow = canvas.Add<StoryGamePanel>();
  flow.stoFailPanel = AddFailPanel(canvas, flow, pause);
  flow.gameWinPanel = AddWinPanel(canvas);
  // The flow keeps the win panel as a component, hence the step to its object; the other two are
  // objects already.
  return {pause.PausePanel, flow.stoFailPanel, flow.gameWinPanel->object()};
}

}  // namespace Boltrix3D::Story
