// ScrewTarget: being knocked off the model by the hammer.

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Pointer.h"
#include "Game/Hint/Hammer.h"
#include "Game/Hint/HintHandler.h"
#include "Game/Screw/ScrewHandler.h"
#include "Game/Screw/ScrewTarget.h"

namespace Boltrix3D {

void ScrewTarget::OnColliderPress() {
  HintHandler* hints = HintHandler::Instance.get();
  if (isHammerProcessing || Pointer::IsOverUI() || !hints || !hints->IsHammerSelected()) return;
  isHammerProcessing = hints->BeginStrike(object().Position());
  if (isHammerProcessing) StartRoutine(HammerDestroyRoutine());
}

Routine ScrewTarget::HammerDestroyRoutine() {
  co_await Wait::Seconds(hammer::kStrikeSeconds);
  // The boxes still need these screws.
  for (const Ref<Screw>& screw : object().AllInChildren<Screw>()) ScrewHandler::Instance->CheckWaitingAreaScrew(*screw);
  object().Destroy();
  HintHandler::Instance->EndStrike();
}

}  // namespace Boltrix3D
