#pragma once

#include "Core/Preference.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace Boltrix3D {

// One half of the profile: the avatar, or the frame.
struct PicturePicker {
  IntPreference stored;
  Ref<Object> view;       // holds the container
  Ref<Object> container;  // child i is the button of picture i; its Image's first child is the selection mark
  Ref<Button> tab;        // its Image shows while the view does
  Ref<Image> preview;
  Ref<Image> homeImage;
  int pending = 0;

  // The picture of the stored number; the first, if there is none of that number.
  static const Sprite& StoredSprite(const Object& container, const IntPreference& stored);

  // Has the buttons choose, for as long as `owner` lives. The picker must be part of it.
  void BindButtons(Component& owner);
  void Load();
  void Save() const;
  void SetShown(bool shown) const;

 private:
  void Select(int index);
};

}  // namespace Boltrix3D
