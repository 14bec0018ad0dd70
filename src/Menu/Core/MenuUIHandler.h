#pragma once

#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// The hub of the menu scene.
class MenuUIHandler : public Component {
 public:
  void OnClick_PlayBtn();
};

}  // namespace Boltrix3D
