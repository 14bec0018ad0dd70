/*
 * Builds the menu's bottom bar with its four tabs. The washes and the sliding indicator are made
 * before the tabs, so that they lie behind them. Each tab's click opens a page through the hub,
 * while the returned handler keeps the buttons and the indicator.
 */
#include "Menu/UI/BottomBarHandler.h"
#include "Scenes/Kit/PopIn.h"
#include "Scenes/Menu/LayoutAids.h"
#include "Scenes/Menu/MenuKit.h"
#include "Scenes/Menu/MenuParts.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

constexpr float kTabWidth = 266;

// Places count from 0 at the left, and 1.5 is the middle of four: the centres are -399, -133, 133
// and 399. Another tab would need another middle.
constexpr float CentreOf(int place) { return (static_cast<float>(place) - 1.5f) * kTabWidth; }

}  // namespace

BottomBarHandler& BuildTabBar(Object& canvas, MenuUIHandler& hub) {
  Object& bar = Group(SafeGroup(canvas, "TabBar"), "Bar", {Anchor::kBottomEdge, {0, 0}, {0, kTabBarHeight}, {0.5f, 0}});
  bar.Add<HitArea>();
  Wash(bar, Theme::kInk.WithAlpha(0.25f), Theme::kInk, {Anchor::kTopEdge, {0, 4}, {0, 8}});
  Wash(bar, Color::Hex(0x4c56c8), Color::Hex(0x2f3694));
  Wash(bar, Color::Hex(0x7f8af0), Color::Hex(0x7f8af0), {Anchor::kTopEdge, {0, -3}, {0, 6}});

  auto& handler = bar.Add<BottomBarHandler>();
  handler.activeBtnIndicator =
      Picture(bar, Theme::InHue("ui/button", Hue::Blue), At(CentreOf(1), -14, kTabWidth, kTabBarHeight + 110));

  // Stores the tab's large icon through `highlight`, straight into the hub's field for that page.
  // The small icon is shown only while that highlight is off, so switching the highlight alone
  // swaps the two.
  const auto addTab = [&](int place, const char* name, void (MenuUIHandler::*open)(), const char* icon,
                          const char* caption, Ref<Object>& highlight) -> Button& {
    Button& button = BareButton(bar, name, At(CentreOf(place), 0, kTabWidth, kTabBarHeight));
    Object& tab = button.object();
    Object& iconPlace = Group(tab, "Icon", At(0, 24, 0, 0));
    highlight = Group(iconPlace, "Highlight");
    LivelyPicture(*highlight, icon, At(0, 26, 168, 168));
    highlight->Add<PopIn>();
    iconPlace.Add<ShownUnless>(Picture(iconPlace, icon, At(0, 0, 116, 116)).object(), *highlight);
    Text(tab, Entry(caption), At(0, -60, kTabWidth - 36, 50), Theme::kCaption.Sized(38));
    return button.OnClick(hub, open);
  };
  handler.shopBtn =
      addTab(0, "OnClick_ShopBtn", &MenuUIHandler::OnClick_ShopBtn, "menu/tab-shop", "Game_shop_title", hub.ShopImg);
  handler.homeBtn = addTab(1, "OnClick_HomeBtn", &MenuUIHandler::OnClick_HomeBtn, "menu/tab-home", "Home", hub.HomeImg);
  // The rewards tab goes into the field called `coinAddBtn`.
  handler.coinAddBtn = addTab(2, "OnClick_RewardBtn", &MenuUIHandler::OnClick_RewardBtn, "menu/tab-rewards",
                              "Menu_rewards", hub.RewardImg);
  handler.settingBtn = addTab(3, "OnClick_SettingBtn", &MenuUIHandler::OnClick_SettingBtn, "menu/tab-settings",
                              "Menu_settings", hub.SettingImg);
  return handler;
}

}  // namespace Boltrix3D
