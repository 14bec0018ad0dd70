#include "Menu/UI/BottomBarHandler.h"

#include "Core/ActionManager.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tween/Tweens.h"

namespace Boltrix3D {

namespace {

constexpr MenuBottomBar kTabs[] = {MenuBottomBar::Home, MenuBottomBar::Shop, MenuBottomBar::Reward,
                                   MenuBottomBar::Setting};

}  // namespace

void BottomBarHandler::HandleCurrentActiveBar(MenuBottomBar tab) {
  if (slide_.IsPlaying()) return;
  Time::SetScale(1);
  UIRect& indicator = activeBtnIndicator->rect();
  const float x = ButtonOf(tab)->object().Require<UIRect>().AnchoredPosition().x;
  // A slide to where it already stands would only swallow the next press.
  if (indicator.AnchoredPosition().x == x) return;
  slide_ = Tweens::AnchoredMove(indicator, Tweens::kX, x, _animationDuration).Eased(Ease::OutQuint);
}

void BottomBarHandler::OnEnable() {
  Listen(ActionManager::MenuBottomBarOpenAction, &BottomBarHandler::HandleCurrentActiveBar);
  for (const MenuBottomBar tab : kTabs) ButtonOf(tab)->OnClick(*this, [this, tab] { HandleCurrentActiveBar(tab); });
}

void BottomBarHandler::OnDisable() {
  for (const MenuBottomBar tab : kTabs)
    if (ButtonOf(tab)) ButtonOf(tab)->clicked.Unsubscribe(*this);
  slide_.Kill();
}

const Ref<Button>& BottomBarHandler::ButtonOf(MenuBottomBar tab) const {
  switch (tab) {
    case MenuBottomBar::Shop: return shopBtn;
    case MenuBottomBar::Reward: return coinAddBtn;
    case MenuBottomBar::Setting: return settingBtn;
    default: return homeBtn;
  }
}

}  // namespace Boltrix3D
