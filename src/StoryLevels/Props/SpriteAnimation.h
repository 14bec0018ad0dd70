#pragma once

#include "Engine/Render/SpriteRenderer.h"

namespace Boltrix3D {

// Shows a list of sprites, one after the other, on the renderer beside it.
class SpriteAnimation : public Component {
 public:
  std::vector<Sprite> frames;  // an empty one leaves the frame before it showing
  float frameRate = 10;
  bool loop = true;
  bool pingPong = true;  // each run goes back to the first frame
  int currentFrame = 0;

 private:
  void OnStart() override;
  Routine Animate(Ref<SpriteRenderer> renderer);
};

}  // namespace Boltrix3D
