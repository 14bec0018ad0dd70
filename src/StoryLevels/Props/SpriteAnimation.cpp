/*
 * Steps a renderer through the frames at a fixed rate, in a routine started once.
 */
#include "StoryLevels/Props/SpriteAnimation.h"

#include "Engine/Scene/Object.h"

namespace Boltrix3D {

void SpriteAnimation::OnStart() {
  if (!frames.empty()) StartRoutine(Animate(object().Require<SpriteRenderer>()));
}

Routine SpriteAnimation::Animate(Ref<SpriteRenderer> renderer) {
  const int last = static_cast<int>(frames.size()) - 1;
  do {
    for (int step = 0; step <= (pingPong ? 2 * last : last); ++step) {
      // With four frames and pingPong, steps 0 to 6 give frames 0, 1, 2, 3, 2, 1, 0.
      currentFrame = last - std::abs(last - step);
      if (frames[currentFrame]) renderer->sprite = frames[currentFrame];
      if (frameRate <= 0) co_return;
      co_await Wait::Seconds(1 / frameRate);
    }
  } while (loop);
}

}  // namespace Boltrix3D
