/*
 * Keeps the player's choice apart from the stored one until it is saved. Select changes only the
 * selection mark, the preview and pending. Save copies the choice to the preference and the home
 * page, while Load returns to the stored picture and so drops an unsaved choice.
 */
#include "Menu/UI/PicturePicker.h"

#include "Menu/Core/WholeNumber.h"

namespace Boltrix3D {

namespace {

Image& PictureAt(const Object& container, int index) { return *container.Children()[index]->GetInChildren<Image>(); }

int StoredIndex(const Object& container, const IntPreference& stored) {
  return IndexOrZero(stored.Get(), std::ssize(container.Children()));
}

}  // namespace

const Sprite& PicturePicker::StoredSprite(const Object& container, const IntPreference& stored) {
  return PictureAt(container, StoredIndex(container, stored)).sprite;
}

void PicturePicker::BindButtons(Component& owner) {
  // A child without a Button is skipped but still counted, so the index stays the one PictureAt
  // uses.
  for (int index = 0; index < std::ssize(container->Children()); ++index)
    if (auto* button = container->Children()[index]->Get<Button>())
      button->OnClick(owner, [this, index] { Select(index); });
}

void PicturePicker::Load() {
  Select(StoredIndex(*container, stored));
  homeImage->sprite = preview->sprite;
}

void PicturePicker::Save() const {
  stored.Set(pending);
  homeImage->sprite = preview->sprite;
}

void PicturePicker::SetShown(bool shown) const {
  view->SetActive(shown);
  tab->object().Require<Image>().color.a = shown ? 1 : 0;
}

void PicturePicker::Select(int index) {
  // Off before on: choosing the same picture again must leave it marked.
  PictureAt(*container, pending).object().FirstChild()->SetActive(false);
  pending = index;
  const Image& picture = PictureAt(*container, index);
  picture.object().FirstChild()->SetActive(true);
  preview->sprite = picture.sprite;
}

}  // namespace Boltrix3D
