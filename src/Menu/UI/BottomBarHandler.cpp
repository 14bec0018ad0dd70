/*
 * Moves the indicator to the button of the page announced by MenuBottomBarOpenAction. One tween,
 * slide_, does the moving, and a new page or the handler's disabling kills it.
 */
#include "Menu/UI/BottomBarHandler.h"

#include "Core/ActionManager.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tween/Tweens.h"

namespace Boltrix3D {

void BottomBarHandler::HandleCurrentActiveBar(MenuBottomBar tab) {
  Time::SetScale(1);
  // The newest page wins over one the indicator is still on its way to.
  slide_.Kill();
  const float x = ButtonOf(tab)->object().Require<UIRect>().AnchoredPosition().x;
  slide_ = Tweens::AnchoredMove(activeBtnIndicator->rect(), Tweens::kX, x, _animationDuration).Eased(Ease::OutQuint);
}

void BottomBarHandler::OnEnable() {
  Listen(ActionManager::MenuBottomBarOpenAction, &BottomBarHandler::HandleCurrentActiveBar);
}

void BottomBarHandler::OnDisable() { slide_.Kill(); }

// A tab without a case of its own falls to Home, so a new one needs a case here.
const Ref<Button>& BottomBarHandler::ButtonOf(MenuBottomBar tab) const {
  switch (tab) {
    case MenuBottomBar::Shop: return shopBtn;
    case MenuBottomBar::Reward: return coinAddBtn;
    case MenuBottomBar::Setting: return settingBtn;
    default: return homeBtn;
  }
}

}  // namespace Boltrix3D
