/*
 * Builds the settings page: turning gears on the wall, a card of switches, a card of links and a
 * footer with the version and a level field. Clicks on the links are split between the menu's hub
 * and a SettingPanel that lives on an object of its own. The version label is created empty and
 * returned to the caller as well as stored in the panel.
 */
#include "Core/UI/Sway.h"
#include "Engine/Runtime/Host.h"
#include "Menu/UI/SettingPanel.h"
#include "Scenes/Kit/Entrances.h"
#include "Scenes/Kit/ToggleRow.h"
#include "Scenes/Menu/MenuKit.h"
#include "Scenes/Menu/MenuParts.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

void BuildGears(Object& wall) {
  struct Gear {
    Vec2 place;  // in fractions of the wall
    float side, spin;
  };
  // Places are shares of the wall, so the gears keep to its edges at any screen size, partly cut
  // off. On a wall 1000 wide, the first centre is 50 units in, and 80 of the gear's 260 units
  // stick out on the left.
  for (const auto& [place, side, spin] : {Gear{{0.05f, 0.84f}, 260, 14}, Gear{{0.97f, 0.56f}, 340, -10},
                                          Gear{{0.03f, 0.3f}, 300, -12}, Gear{{0.92f, 0.16f}, 220, 16}})
    Picture(wall, "menu/tab-settings", {Anchors::At(place.x, place.y), {0, 0}, {side, side}}, kWhite.WithAlpha(0.55f))
        .object()
        .Add<Sway>(Sway::Motion{.spin = spin});
}

void BuildLinks(Object& card, MenuUIHandler& hub, SettingPanel& settings) {
  float down = 125;
  const auto addLink = [&](const char* name, Hue hue, const char* icon, const char* caption) -> Button& {
    // std::exchange yields the current height and moves `down` on for the next link, so the order
    // of calls is the order on the card: 125, 287, 449, 611. With buttons 146 high, that leaves
    // gaps of 16.
    return PillButton(card, name, FromTop(0, std::exchange(down, down + 162), 760, 146), hue, icon, Entry(caption));
  };
  addLink("OnClick_LanguageLocalizationBtn", Hue::Blue, "ui/icon-globe", "Language_title")
      .OnClick(hub, &MenuUIHandler::OnClick_LanguageLocalizationBtn);
  addLink("OnShareButton", Hue::Orange, "ui/icon-share", "Settings_share").OnClick(hub, &MenuUIHandler::OnShareButton);
  addLink("OnSupportButtonClick", Hue::Purple, "ui/icon-mail", "Settings_support")
      .OnClick(settings, &SettingPanel::OnSupportButtonClick);
  addLink("OnPrivacyClick", Hue::Violet, "ui/icon-shield", "Settings_privacy")
      .OnClick(settings, &SettingPanel::OnPrivacyClick);
}

Object& BuildCopiedNotice(Object& card) {
  Object& notice = Capsule(card, Theme::kInk, FromTop(0, -12, 960, 130)).object();
  Picture(notice, "rewards/claimed-stamp", At(-410, 0, 96, 96));
  Text(notice, Entry("Settings_copied"), At(46, 0, 780, 100), {.size = 42, .wrap = true});
  notice.SetActive(false);
  return notice;
}

}  // namespace

Label& BuildSettingPage(Object& pages, MenuUIHandler& hub) {
  const WallPage page(pages, "SettingPage", Entry("Menu_settings"), Hue::Purple, Color::Hex(0x8fd0ff),
                      Color::Hex(0x3f86e8));
  hub.settingPanel = page.root.Require<UIRect>();
  BuildGears(page.wall);
  // Not to be confused with `settingPanel` above: that one is the rect of the whole page, this one
  // only its body.
  hub.settingsPanel = page.body;
  // Off the page, whose sliding away would stop the routine that allows app-open ads again after a link.
  auto& settings = Object::Create("Settings").Add<SettingPanel>();
  settings._supportEmail = Host::services().settings.supportMail;

  Object& switches = Picture(page.body, "ui/card", AtHeight(0.85f, 900, 380)).object();
  ToggleRow(switches, FromTop(0, 180, 780, 240), settings);
  Object& links = Picture(page.body, "ui/card", AtHeight(0.415f, 900, 770)).object();
  BuildLinks(links, hub, settings);
  AnimateContents(links);
  // Added after the links, so that it lies in front of them, and after AnimateContents, so that it
  // is not among the children present for that call.
  hub.copiedNotice = BuildCopiedNotice(links);

  Object& footer = Group(page.body, "Footer", AtHeight(0.085f, 900, 96));
  settings.versionText = Text(footer, "", At(0, 0, 440, 60), Theme::kCaption.Sized(40));
  // As large as the version beside it, so that its hint reads on the smallest phone.
  hub.inputField = TextField(footer, "LevelField", At(-335, 0, 210, 84), Entry("Level"), 40);
  hub.inputField->characterLimit = 6;
  hub.inputField->object().Require<HitArea>().margin = {0, 13};
  return *settings.versionText;
}

}  // namespace Boltrix3D
