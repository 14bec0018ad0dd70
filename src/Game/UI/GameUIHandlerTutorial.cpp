// GameUIHandler: the first level asks for a language, and then gives five lessons, each leading to the next.

#include "Core/Text/BoltrixTable.h"
#include "Game/Block/BlockRotationController.h"
#include "Game/Block/ModelFraming.h"
#include "Game/Hint/GamePanelHandler.h"
#include "Game/Hint/HintHandler.h"
#include "Game/Screw/ScrewHandler.h"
#include "Game/Tutorial/TutorialManager.h"
#include "Game/UI/GameUIHandler.h"

namespace Boltrix3D {

void GameUIHandler::StartTutorial(Vec3 modelPos) {
  _middleModelPos = modelPos;
  // The first circle lies on a screw, which an idle spin would carry away.
  blockRotationControllerRef->ableToRotate = false;
  // The level has just restocked the hints.
  hintCounters->ShowCounts();
  EnablePanel(GamePanels::LanguageLocalizationPanel);
}

void GameUIHandler::OnClickSaveBtnLaunguagePanel() {
  DisablePanel(GamePanels::LanguageLocalizationPanel);
  ShowClickTutorial();
}

void GameUIHandler::ShowClickTutorial() {
  blockRotationControllerRef->ignoreUIClick = true;
  blockRotationControllerRef->ableToRotate = false;
  ShowSoon(TutorialAnimationName::Click,
           {.OnCircleClicked = [this] { ShowRotationTutorial(); },
            .clickButtonPos = _middleModelPos,
            .instructionPos = _middleModelPos + 3.0f * kUp,
            .handPosition = {10, -20, 0},
            .InstructionText = BoltrixTable::Text("Match_screws", "Match screws with the \n same color boxes"),
            .HandRotation = {0, 0, 20},
            .tutorialKey = "Click"});
}

void GameUIHandler::ShowRotationTutorial() {
  blockRotationControllerRef->ignoreUIClick = false;
  blockRotationControllerRef->ableToRotate = true;
  ShowSoon(TutorialAnimationName::Rotation,
           {.OnCircleClicked = [this] { ShowAddHoleTutorial(); },
            .clickButtonPos = _middleModelPos,
            .instructionPos = _middleModelPos + 3.5f * kUp,
            .InstructionText = BoltrixTable::Text("Click_and_drag", "Click and drag to rotate the block"),
            // As wide as the model can reach: wider, and it would cut through the counter and the hint bar.
            .CircleScale = tutorialManagerRef->CircleScaleSpanning(2 * modelFramingRef->Reach()),
            .tutorialKey = "Rotation"});
}

void GameUIHandler::ShowAddHoleTutorial() {
  blockRotationControllerRef->ignoreUIClick = blockRotationControllerRef->ableToRotate = true;
  const auto use = [this] {
    hintHandlerRef->OnClick_HoleHintButton();
    ShowMagnetTutorial();
  };
  ShowHintTutorial(
      TutorialAnimationName::AddHoleHint, *holeHintBtn,
      {.OnCircleClicked = use,
       .InstructionText = BoltrixTable::Text("Use_this_hint", "Use this hint to add an hole for placing extra screw"),
       .tutorialKey = "Rotation"});
}

void GameUIHandler::ShowMagnetTutorial() {
  ScrewHandler::Instance->LeaveAScrewWaiting();
  const auto use = [this] {
    hintHandlerRef->OnClick_MagnetHintButton(false);
    ShowAddBucketTutorial();
  };
  ShowHintTutorial(TutorialAnimationName::MagnetHint, *magnetHintBtn,
                   {.OnCircleClicked = use,
                    .InstructionText = BoltrixTable::Text(
                        "remove_all_screws", "Use this hint to remove all the screws that are placed in holes"),
                    .tutorialKey = "Rotation"});
}

void GameUIHandler::ShowAddBucketTutorial() {
  ShowHintTutorial(TutorialAnimationName::AddHoleHint, *bucketHintBtn,
                   {.OnCircleClicked = [this] { OnClick_AddBucketButton(); },
                    .InstructionText = BoltrixTable::Text("Use add extra bucket."),
                    .tutorialKey = "AddHoleHint"});
}

void GameUIHandler::ShowHintTutorial(TutorialAnimationName name, const Button& hintButton, TutorialStep step) {
  step.target = hintButton.object().Require<UIRect>();
  step.clickButtonPos = step.target->WorldCentre();
  step.instructionPos = _middleModelPos;
  step.CircleScale = 1.5f;
  // From above: below the hint bar lies the banner.
  step.handPosition = {0, 50, 0};
  step.HandRotation = {0, 0, 170};
  ShowSoon(name, std::move(step));
}

void GameUIHandler::ShowSoon(TutorialAnimationName name, TutorialStep step) {
  Trace("[GameUIHandler] Next tutorial: {}", step.InstructionText);
  StartRoutine(ShowOnceTheLastHasDone(name, std::move(step)));
}

// A lesson speaks of what the one before has made, which must stand by then: the hole of the drill's lesson shows only
// when the drill is through, later than the pause between two lessons.
Routine GameUIHandler::ShowOnceTheLastHasDone(TutorialAnimationName name, TutorialStep step) {
  co_await Wait::Seconds(0.5f);
  while (hintHandlerRef->IsDrilling()) co_await Wait::NextFrame();
  tutorialManagerRef->AddStep(step);
  tutorialManagerRef->StartTutorial(name);
}

}  // namespace Boltrix3D
