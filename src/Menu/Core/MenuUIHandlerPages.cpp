#include "Core/SoundHandler.h"
#include "Engine/Tween/Tweens.h"
#include "Menu/Core/MenuUIHandler.h"

namespace Boltrix3D {

void MenuUIHandler::TransitionTo(MenuPanel target) {
  if (target == currentPanel || isTransitioning) return;
  SoundHandler::Instance->PlaySound(SoundType::ButtonClick);
  isTransitioning = true;
  UIRect& oldPage = GetPanel(std::exchange(currentPanel, target));
  UIRect& newPage = GetPanel(target);
  HighlightTab();

  // In canvas units: the screen's width in pixels would leave part of a page in sight on a small window.
  const float width = newPage.Size().x;
  const Vec2 entrance(target == MenuPanel::Home || target == MenuPanel::Shop ? -width : width, 0);
  newPage.SetAnchoredPosition(entrance);
  newPage.object().SetActive(true);
  Tween::Sequence(*this)
      .Then(Tweens::AnchoredMove(oldPage, -entrance, panelAnimationDuration).Eased(Ease::OutCubic))
      .With(Tweens::AnchoredMove(newPage, Vec2(0), panelAnimationDuration).Eased(Ease::OutCubic))
      .OnComplete([this, left = Ref(oldPage)] {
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

void MenuUIHandler::PlacePages() const {
  for (const MenuPanel page : {MenuPanel::Home, MenuPanel::Shop, MenuPanel::Reward, MenuPanel::Setting})
    GetPanel(page).object().SetActive(page == currentPanel);
  HighlightTab();
}

void MenuUIHandler::HighlightTab() const {
  HomeImg->SetActive(currentPanel == MenuPanel::Home);
  ShopImg->SetActive(currentPanel == MenuPanel::Shop);
  RewardImg->SetActive(currentPanel == MenuPanel::Reward);
  SettingImg->SetActive(currentPanel == MenuPanel::Setting);
}

}  // namespace Boltrix3D
