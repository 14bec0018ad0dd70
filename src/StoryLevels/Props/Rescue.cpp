/*
 * Feeds the puppet's mood flags frame by frame and starts its escape, once, at the last released
 * plank or at the win event, whichever comes first.
 */
#include "StoryLevels/Props/Rescue.h"

#include <algorithm>

#include "Core/ActionManager.h"
#include "Core/SoundHandler.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Game/StoryLevel/RedHighlight.h"

namespace Boltrix3D {

void Rescue::OnEnable() { Listen(ActionManager::OnStoryLevelWin, &Rescue::Escape); }

void Rescue::OnUpdate() {
  constexpr float kSecondsToNotice = 0.7f;
  if (!puppet) return;
  puppet->SetBool("isAfraid", (elapsed_ += Time::Delta()) > kSecondsToNotice);
  puppet->SetBool("isPanic", RedHighlight::Instance && RedHighlight::Instance->isRedEffectRunning);
  // An empty list counts as all released.
  if (std::ranges::all_of(planks, [](const Ref<PlankController>& plank) { return plank->IsReleased(); })) Escape();
}

void Rescue::Escape() {
  // The exchange stands last, so a call turned away by an earlier test leaves hasEscaped_ unset
  // and a later call can still succeed.
  if (isCaught || !puppet || !puppet->object().IsActive() || std::exchange(hasEscaped_, true)) return;
  Object& look = puppet->object();
  look.SetParent(&object());
  body->SetActive(false);
  puppet->SetBool("isSafe", true);
  RedHighlight::Clear();
  SoundHandler::Instance->PlaySound(SoundType::Powerup);
  Tweens::Move(look, safePlace, 0.8f).Eased(Ease::InOutCubic);
  Tweens::Scale(look, 1.25f, 0.8f);
  escaped.Raise();
}

}  // namespace Boltrix3D
