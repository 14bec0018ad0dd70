/*
 * Rebuilds a centred row of pictures from a template, scaling the whole row down if it is too
 * wide.
 */
#include "Menu/UI/RewardRow.h"

#include <algorithm>

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Boltrix3D {

void RewardRow::Show(const std::vector<RewardPicture>& pictures) {
  while (Object* old = object().FirstChild()) old->DestroyNow();
  const float width = spacing * static_cast<float>(pictures.size());
  // An empty list has width 0, which must not be divided by.
  object().SetLocalScale(width > 0 ? std::min(1.0f, object().Require<UIRect>().Size().x / width) : 1);
  // Three pictures at spacing 100 stand at -100, 0 and 100.
  float x = (spacing - width) / 2;
  for (const auto& [icon, amount] : pictures) {
    Object& shown = Instantiate(item, &object());
    shown.Require<UIRect>().SetAnchoredPosition({std::exchange(x, x + spacing), 0});
    shown.GetInChildren<Image>()->sprite = icon;
    shown.GetInChildren<Label>()->SetText(amount);
  }
}

}  // namespace Boltrix3D
