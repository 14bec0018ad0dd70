/*
 * Lays out the pause pop-up and its header button. The constructor makes only the empty panel; the
 * header's Wire must follow, turning the owner's three click methods into the handlers that
 * AddContents binds to resume, home and retry.
 */
#include "Scenes/Shared/PausePanelLook.h"

#include "Scenes/Kit/Entrances.h"
#include "Scenes/Kit/HomeAndRetry.h"
#include "Scenes/Kit/ToggleRow.h"

namespace Boltrix3D {

using namespace Kit;

PausePanelLook::PausePanelLook(Object& canvas)
    : Popup(canvas, "PausePanel", Entry("Pause_title"), {860, 880}, Hue::Blue) {}

void PausePanelLook::AddContents(SettingToggles& toggles, const Handlers& handlers, Component& owner) const {
  ToggleRow(card, FromTop(0, 280, 690, 240), toggles);
  PillButton(card, "OnClick_PauseBtnClose", FromBottom(0, 340, 748, 160), Hue::Green, "ui/icon-play",
             Entry("Pause_resume"))
      .OnClick(owner, handlers.resume);
  const HomeAndRetry ways(card, "OnClick_HomeBtn", "OnClick_RestartBtn", Hue::Orange);
  ways.home.OnClick(owner, handlers.home);
  ways.retry.OnClick(owner, handlers.restart);
  // Comes last, when all the card's contents exist.
  AnimateContents(card);
}

Button& PauseButton(Object& header) {
  return IconButton(header, "OnClick_PauseBtn", {Anchor::kTopLeft, {88, -82}, {124, 124}}, Hue::Blue, "ui/icon-pause");
}

}  // namespace Boltrix3D
