/*
 * Slides the hub between its four pages. PlacePages lays them out at the start, and TransitionTo
 * then moves the old page out while the new one comes in. isTransitioning turns away further
 * requests until the slide has completed.
 */
#include "Core/ActionManager.h"
#include "Engine/Tween/Tweens.h"
#include "Menu/Core/MenuUIHandler.h"

namespace Boltrix3D {

namespace {

// The two enums are matched by name and not by a cast, so their numbers are free to differ.
MenuBottomBar TabOf(MenuPanel page) {
  switch (page) {
    case MenuPanel::Shop: return MenuBottomBar::Shop;
    case MenuPanel::Reward: return MenuBottomBar::Reward;
    case MenuPanel::Setting: return MenuBottomBar::Setting;
    default: return MenuBottomBar::Home;
  }
}

}  // namespace

void MenuUIHandler::TransitionTo(MenuPanel target) {
  if (target == currentPanel || isTransitioning) return;
  isTransitioning = true;
  // currentPanel changes before HighlightTab reads it, so the new tab lights up as the slide
  // begins.
  UIRect& oldPage = GetPanel(std::exchange(currentPanel, target));
  UIRect& newPage = GetPanel(target);
  HighlightTab();
  ActionManager::MenuBottomBarOpenAction.Raise(TabOf(target));

  // Measured again for each slide, as the canvas may have changed its width since the last one.
  UpdateScreenPositions();
  // The side depends on the target alone: from Shop to Home, Home comes in from the left and Shop
  // leaves to the right, although PlacePages had put Shop on the left.
  const bool fromLeft = target == MenuPanel::Home || target == MenuPanel::Shop;
  // Placed before it is switched on, or it could show for a moment where it last lay.
  newPage.SetAnchoredPosition(fromLeft ? offLeft : offRight);
  newPage.object().SetActive(true);
  Tween::Sequence(*this)
      .Then(Tweens::AnchoredMove(oldPage, fromLeft ? offRight : offLeft, panelAnimationDuration).Eased(Ease::OutCubic))
      .With(Tweens::AnchoredMove(newPage, centerPos, panelAnimationDuration).Eased(Ease::OutCubic))
      .OnComplete([this, left = Ref(oldPage)] {
        // The old page stays active until it is out of sight.
        left->object().SetActive(false);
        isTransitioning = false;
      });
}

UIRect& MenuUIHandler::GetPanel(MenuPanel page) const {
  switch (page) {
    case MenuPanel::Shop: return *shopPanel;
    case MenuPanel::Reward: return *rewardPanel;
    case MenuPanel::Setting: return *settingPanel;
    default: return *homePanel;
  }
}

void MenuUIHandler::PlacePages() {
  UpdateScreenPositions();
  homePanel->SetAnchoredPosition(centerPos);
  shopPanel->SetAnchoredPosition(offLeft);
  rewardPanel->SetAnchoredPosition(offRight);
  settingPanel->SetAnchoredPosition(offRight);
  for (const MenuPanel page : {MenuPanel::Home, MenuPanel::Shop, MenuPanel::Reward, MenuPanel::Setting})
    GetPanel(page).object().SetActive(page == currentPanel);
  HighlightTab();
}

void MenuUIHandler::UpdateScreenPositions() {
  // In canvas units: the screen's width in pixels would leave part of a page in sight on a small window.
  offRight = {homePanel->Size().x, 0};
  // With a home page 1080 wide, pages wait at x = 1080 and x = -1080.
  offLeft = -offRight;
}

void MenuUIHandler::HighlightTab() const {
  HomeImg->SetActive(currentPanel == MenuPanel::Home);
  ShopImg->SetActive(currentPanel == MenuPanel::Shop);
  RewardImg->SetActive(currentPanel == MenuPanel::Reward);
  SettingImg->SetActive(currentPanel == MenuPanel::Setting);
}

}  // namespace Boltrix3D
