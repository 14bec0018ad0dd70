// ScrewTarget: being knocked off the model by the hammer.

#include "Engine/Input/Input.h"
#include "Engine/Runtime/Time.h"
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
  // The fingers of a pinch never land at once, so the first one looks like a press until the second joins it.
  constexpr float kPinchSeconds = 0.25f;
  float elapsed = 0;
  for (; elapsed < kPinchSeconds && Input::PointerIsDown(); elapsed += Time::Delta()) {
    if (Input::Touches().size() > 1) {
      isHammerProcessing = false;
      HintHandler::Instance->WithdrawStrike();
      co_return;
    }
    co_await Wait::NextFrame();
  }
  co_await Wait::Seconds(hammer::kStrikeSeconds - elapsed);
  // The boxes still need these screws.
  for (const Ref<Screw>& screw : object().AllInChildren<Screw>()) ScrewHandler::Instance->CheckWaitingAreaScrew(*screw);
  object().Destroy();
  HintHandler::Instance->EndStrike();
}

}  // namespace Boltrix3D
