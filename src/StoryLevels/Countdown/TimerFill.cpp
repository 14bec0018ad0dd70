/*
 * Runs the countdown as a routine that updates bar and text each frame, then hands over to a
 * second routine that removes the character and fails the level. stopTimer ends the first for
 * good, whether set by a win, a failure, disabling or the time running out.
 */
#include "StoryLevels/Countdown/TimerFill.h"

#include <fmt/core.h>

#include "Engine/Math/Scalars.h"
#include "Engine/Runtime/Time.h"
#include "Game/StoryLevel/RedHighlight.h"
#include "StoryLevels/Hazards/Death.h"

namespace Boltrix3D {

void TimerFill::OnEnable() {
  Listen(ActionManager::OnStoryLevelWin, &TimerFill::StopTimer);
  Listen(ActionManager::OnStoryLevelFail, &TimerFill::StopTimer);
}

void TimerFill::OnStart() {
  Instance = this;
  if (fillImage) fillImage->color = fullColor;
  ShowTime(timer);
  effect_.Make(effect);
  countdown_ = StartRoutine(CountDown());
}

void TimerFill::StopTimer() {
  stopTimer = true;
  std::exchange(countdown_, {}).Stop();
  if (fillImage) fillImage->fillAmount = 1;
}

Routine TimerFill::CountDown() {
  // Each flag lets its threshold act once. With a timer of 120, the tint changes at 60 seconds
  // left, and the alert follows at 30.
  bool halfGone = false, isLow = false;
  for (float left = timer; left > 0 && !stopTimer;) {
    left -= Time::Delta();
    const float share = Clamp01(left / timer);
    if (fillImage) fillImage->fillAmount = share;
    ShowTime(left);
    if (share <= 0.5f && !std::exchange(halfGone, true)) Tint(halfColor);
    if (share <= 0.25f && !std::exchange(isLow, true)) {
      RedHighlight::Raise();
      Tint(lowColor);
    }
    co_await Wait::NextFrame();
  }
  // TimeUp's handle is not kept, so StopTimer cannot reach it.
  if (!std::exchange(stopTimer, true)) StartRoutine(TimeUp());
}

Routine TimerFill::TimeUp() {
  if (player3D)
    if (Object* copy = effect_.Play(player3D->Position())) copy->SetRotation(player3D->Rotation());
  co_await Wait::Seconds(delayBeforePlayerRemove);
  if (player3D) player3D->SetActive(false);
  co_await Death::FailAfter(delayBeforeFail);
}

void TimerFill::ShowTime(float secondsLeft) {
  // Fractions are cut off: 125.9 shows 02:05, and the last second shows 00:00.
  const int seconds = static_cast<int>(std::max(secondsLeft, 0.0f));
  if (timerText) timerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void TimerFill::Tint(Color color) {
  if (fillImage) fillImage->color = color;
  if (timerText) timerText->color = color;
}

}  // namespace Boltrix3D
