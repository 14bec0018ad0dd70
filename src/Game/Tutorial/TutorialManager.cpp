#include "Game/Tutorial/TutorialManager.h"

#include "Core/Preference.h"
#include "Engine/Render/AlphaGroup.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Tutorial/OnClickUpListener.h"

namespace Boltrix3D {

void TutorialManager::StartTutorial(TutorialAnimationName name) {
  isTutorialRunning = true;
  tutorialCanvas->SetActive(true);
  auto& opacity = tutorialCanvas->Require<AlphaGroup>();
  opacity.alpha = 0;
  Tweens::Fade(opacity, 1, 0.25f);
  PlayGesture(name);
  _currentStepIndex = 0;
  ShowNextStep();
}

void TutorialManager::ShowNextStep() {
  if (_currentStepIndex >= tutorialSteps.size()) return EndTutorial();
  const TutorialStep step = tutorialSteps[_currentStepIndex++];
  _currentTutorial = step.tutorialKey;

  Object& instruction = instructionPanel->object();
  instruction.SetPosition({Vec2(step.instructionPos), 0});
  instructionText->SetText(step.InstructionText);

  Object& circle = tutorialButton->object();
  circle.SetPosition({Vec2(step.clickButtonPos), 0});
  circle.SetLocalScale(step.CircleScale);

  KeepInstructionOffCircle();
  instruction.SetLocalScale(0.6f);
  Tweens::Scale(instruction, 1, 0.3f).Eased(Ease::OutBack);
  circle.GetOrAdd<OnClickUpListener>().OnPointerUpAction = [self = Ref(this), step] {
    step.CircleClicked();
    self->ShowNextStep();
  };
  hand->SetLocalRotation(FromEuler(step.HandRotation));
  step.Execute();
}

// The card hangs low from its point, which keeps the boxes above it in sight. Where the circle reaches up into it, as
// the wide one of the rotation lesson does, it turns over about its point and stands above it: a card over the circle
// hides what the player is told to touch.
void TutorialManager::KeepInstructionOffCircle() {
  Object& instruction = instructionPanel->object();
  instruction.SetLocalScale(1);  // measured at rest, not as its entrance has shrunk it
  const Rect card = instructionPanel->WorldRect(), circle = spotlight->WorldRect();
  const Vec2 nearest = glm::clamp(circle.Centre(), card.min, card.max);
  if (glm::distance(nearest, circle.Centre()) >= circle.Size().x / 2) return;
  const float point = instruction.Position().y;
  instruction.SetPosition(instruction.Position() + 2 * (point - card.Centre().y) * kUp);
}

float TutorialManager::CircleScaleSpanning(float diameter) const {
  return diameter * tutorialButton->object().LocalScale().x / spotlight->WorldRect().Size().x;
}

void TutorialManager::OnLateUpdate() {
  if (!isTutorialRunning) return;
  const TutorialStep& step = tutorialSteps[_currentStepIndex - 1];
  Object& circle = tutorialButton->object();
  if (step.target) circle.SetPosition(step.target->WorldCentre());
  hand->SetLocalPosition(circle.LocalPosition() + step.handPosition);
}

void TutorialManager::EndTutorial() {
  gesture_.Kill();
  tutorialCanvas->SetActive(false);
  tutorialSteps.clear();
  isTutorialRunning = false;
  IntPreference{_currentTutorial}.Set(1);
}

void TutorialManager::PlayGesture(TutorialAnimationName name) {
  Object& finger = *hand->FirstChild();
  const bool drags = name == TutorialAnimationName::Rotation;
  const Vec3 start = drags ? Vec3(-220, 0, 0) : Vec3(24, -56, 0), end = drags ? -start : Vec3(0);
  finger.SetLocalPosition(start);
  finger.SetLocalScale(1);
  gesture_.Kill();
  gesture_ = Tween::Sequence(finger)
                 .Then(Tweens::Scale(finger, 0.85f, 0.3f))
                 .With(Tweens::LocalMove(finger, end, drags ? 0.9f : 0.3f).Eased(Ease::InOutSine))
                 .ThenWait(0.12f)
                 .Then(Tweens::Scale(finger, 1, 0.3f))
                 .With(Tweens::LocalMove(finger, start, 0.5f).Eased(Ease::InOutSine))
                 .Looped();
}

}  // namespace Boltrix3D
