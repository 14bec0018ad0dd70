#pragma once

#include <functional>
#include <string>

#include "Engine/Math/Vectors.h"
#include "Engine/UI/UIRect.h"

namespace Boltrix3D {

// One thing to press, and what to say about it. Points are in the world.
struct TutorialStep {
  std::function<void()> OnCircleClicked = {}, OnStepExecute = {};
  Vec3 clickButtonPos{0}, instructionPos{0};
  Vec3 handPosition{0};  // of the fingertip, in canvas units from the circle's centre
  std::string InstructionText;
  float CircleScale = 1;
  Vec3 HandRotation{0};
  std::string tutorialKey;  // the preference that is set when a run ends on this step
  Ref<UIRect> target = {};  // if set, the circle stays on it when the window changes

  void Execute() const {
    if (OnStepExecute) OnStepExecute();
  }
  void CircleClicked() const {
    if (OnCircleClicked) OnCircleClicked();
  }
};

}  // namespace Boltrix3D
