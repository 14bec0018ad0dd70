#pragma once

#include <vector>

#include "Engine/UI/Label.h"

namespace Boltrix3D::Kit {

// Centres an icon and the words beside it as one line, however long the words are in the player's language. Words in
// labels of their own, such as an amount that changes, stand one space apart.
class IconAndCaption : public Component {
 public:
  IconAndCaption(UIRect& icon, std::vector<Ref<Label>> words) : icon_(icon), words_(std::move(words)) {}
  IconAndCaption(UIRect& icon, Label& caption) : IconAndCaption(icon, std::vector{Ref(caption)}) {}

 private:
  static constexpr float kIconGap = 0.2f;  // of the icon's width
  static constexpr float kSpace = 0.28f;   // of the text's size

  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override {
    const float iconWidth = icon_->Size().x;
    float width = iconWidth * (1 + kIconGap);
    for (const Ref<Label>& word : words_) width += word->CurrentLayout().size.x;
    const float space = words_.front()->CurrentLayout().fontSize * kSpace;
    width += space * static_cast<float>(words_.size() - 1);

    float x = -width / 2;
    PlaceAt(*icon_, x + iconWidth / 2);
    x += iconWidth * (1 + kIconGap);
    for (const Ref<Label>& word : words_) {
      const float wordWidth = word->CurrentLayout().size.x;
      PlaceAt(word->rect(), x + wordWidth / 2);
      x += wordWidth + space;
    }
  }
  static void PlaceAt(UIRect& rect, float centreX) { rect.SetAnchoredPosition({centreX, rect.AnchoredPosition().y}); }

  Ref<UIRect> icon_;
  std::vector<Ref<Label>> words_;
};

}  // namespace Boltrix3D::Kit
