#pragma once

#include "Core/Enums.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace Boltrix3D {

// Slides the tab bar's indicator to the tab of the page that the hub shows. The hub tells it, and not the tabs
// themselves, because the hub ignores a tab pressed while a page is sliding in.
class BottomBarHandler : public Component {
 public:
  Ref<Image> activeBtnIndicator;  // anchored like the buttons
  Ref<Button> homeBtn, shopBtn, settingBtn;
  Ref<Button> coinAddBtn;  // the reward tab

  // Also turns the indicator round on its way.
  void HandleCurrentActiveBar(MenuBottomBar tab);

 private:
  void OnEnable() override;
  void OnStart() override { HandleCurrentActiveBar(MenuBottomBar::Home); }
  void OnDisable() override;
  const Ref<Button>& ButtonOf(MenuBottomBar tab) const;

  static constexpr float _animationDuration = 0.3f;

  Tween slide_;
};

}  // namespace Boltrix3D
