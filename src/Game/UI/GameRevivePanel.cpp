/*
 * Bounces the offer's dots while the panel is shown, sells a revive for coins, and gives way to
 * the lose panel when closed. Enabling starts the routine that fills bounces_, and disabling
 * empties it again.
 */
#include "Game/UI/GameRevivePanel.h"

#include "Core/SoundHandler.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Dimmer.h"
#include "Game/UI/GameUIHandler.h"

namespace Boltrix3D {

void GameRevivePanel::OnEnable() {
  ReviveOffer::OnEnable();
  StartRoutine(BounceDots());
}

void GameRevivePanel::OnDisable() {
  // The loops have no end of their own, so they are killed here. The list must be left empty,
  // because the next opening takes its delays from the list's size.
  for (const Tween& bounce : std::exchange(bounces_, {})) bounce.Kill();
}

Routine GameRevivePanel::BounceDots() {
  // The last closing may have caught them in the air.
  for (const Ref<UIRect>& dot : dots) dot->SetAnchoredPosition({dot->AnchoredPosition().x, 0});
  co_await Wait::Seconds(1.5f);
  // The size is read before the push: with a delay of 0.1, the first dot waits 0 seconds, the
  // second 0.1 and the third 0.2.
  for (const Ref<UIRect>& dot : dots)
    bounces_.push_back(Tween::Sequence(*dot)
                           .ThenWait(delayBetweenDots * static_cast<float>(bounces_.size()))
                           .Then(Tweens::AnchoredMove(*dot, Tweens::kY, moveUpAmount, moveDuration))
                           .Then(Tweens::AnchoredMove(*dot, Tweens::kY, 0, moveDuration).Eased(Ease::InQuad))
                           .Looped());
}

void GameRevivePanel::OnClick_ReviveUsingCoinBtn() {
  // The order matters: no coins are taken unless a revive is possible, and none is given unless
  // the charge went through.
  if (gameUIHandler->CanRevive() && gameUIHandler->ChargeOrOpenShop(_reviveCoins)) gameUIHandler->Revive();
}

void GameRevivePanel::CloseBtn() {
  object().SetActive(false);
  gameLosePanel->SetActive(true);
  gameLosePanel->Require<Dimmer>().SkipFade();
  SoundHandler::Instance->PlaySound(SoundType::GameLose);
}

}  // namespace Boltrix3D
