#pragma once

#include "Engine/Assets/Bitmap.h"
#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// The last picture of the scene before, dissolving over the new one. It takes no input and delays nothing.
class CrossFade : public Component {
 public:
  // `window` is a picture of the whole window.
  static void From(Bitmap window);

 private:
  void OnUpdate() override;

  float elapsed_ = 0;
};

}  // namespace Boltrix3D
