#pragma once

#include "Core/UI/Entrances/EntranceAnimator.h"

namespace Boltrix3D {

// Grows the parts of a pop-up from nothing, one after the other, each time it is enabled.
class PopupAnimator : public EntranceAnimator {
 public:
  std::vector<Ref<UIRect>> childContents;
  float animationDuration = 0.5f;
  float childDelay = 0.2f;  // before each part, the first too

  void ShowPopup();

 private:
  void OnEnable() override { ShowPopup(); }
  Routine Play();
};

}  // namespace Boltrix3D
