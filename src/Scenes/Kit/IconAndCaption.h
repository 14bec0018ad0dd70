#pragma once

#include "Engine/UI/Label.h"

namespace Boltrix3D {

// Centres an icon and the text beside it as one, however long the text is in the player's language.
class IconAndCaption : public Component {
 public:
  IconAndCaption(UIRect& icon, Label& caption) : icon_(icon), caption_(caption) {}

 private:
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override {
    const float iconAndGap = icon_->Size().x * 1.2f, textWidth = caption_->CurrentLayout().size.x;
    icon_->SetAnchoredPosition({(icon_->Size().x - iconAndGap - textWidth) / 2, 0});
    caption_->rect().SetAnchoredPosition({iconAndGap / 2, 0});
  }

  Ref<UIRect> icon_;
  Ref<Label> caption_;
};

}  // namespace Boltrix3D
