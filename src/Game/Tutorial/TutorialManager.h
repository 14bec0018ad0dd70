#pragma once

#include <vector>

#include "Core/Enums.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Tutorial/TutorialStep.h"

namespace Boltrix3D {

// Plays a list of steps on an overlay. Each ends when a press that began on its circle is released.
class TutorialManager : public Component {
 public:
  Ref<Object> tutorialCanvas;  // carries an AlphaGroup
  Ref<Button> tutorialButton;  // the circle
  Ref<UIRect> spotlight;       // the circle's picture, whose round window and rim reach its edges
  Ref<UIRect> instructionPanel;
  Ref<Label> instructionText;
  Ref<Object> hand;  // its origin is the fingertip, and its first child acts out the gesture
  bool isTutorialRunning = false;

  void AddStep(TutorialStep step) { tutorialSteps.push_back(std::move(step)); }
  // The scale at which the circle's rim spans that many units of the world.
  float CircleScaleSpanning(float diameter) const;
  void StartTutorial(TutorialAnimationName name);

 private:
  void OnLateUpdate() override;

  void ShowNextStep();
  void KeepInstructionOffCircle();
  void EndTutorial();
  void PlayGesture(TutorialAnimationName name);

  std::vector<TutorialStep> tutorialSteps;
  std::size_t _currentStepIndex = 0;  // of the step to show next
  std::string _currentTutorial;
  Tween gesture_;
};

}  // namespace Boltrix3D
