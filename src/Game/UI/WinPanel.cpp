/*
 * Pays the coins of a won level and then loads the next scene. OnEnable starts the indicator over
 * the multiplier slots, and OnUpdate steps it until the ad button stops it. The plain claim pays
 * at once, while the ad button shows an ad whose event leads to GiveWatchAdReward. Both ways end
 * in Pay, where paid_ lets only the first one through. The highlight, the amount on the ad button
 * and the multiplied payment are all read from _currentIndex.
 */
#include "Game/UI/WinPanel.h"

#include "Ads/AdsManager.h"
#include "Core/ActionManager.h"
#include "Core/Effects/RewardAnimation.h"
#include "Core/Extension.h"
#include "Core/PlayerData.h"
#include "Core/Wallet.h"
#include "Engine/Input/PressHold.h"
#include "Engine/Math/Scalars.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Tween/Tweens.h"
#include "Platform/Log.h"

namespace Boltrix3D {

namespace {

constexpr int kFirstPiggyBankLevel = 15;

std::string AsGain(int coins) { return fmt::format("+{}", coins); }

}  // namespace

void WinPanel::OnEnable() {
  if (!AdsManager::instance->IsCurrentPlaterformAdsEnabled()) {
    multiplierPanel->SetActive(false);
    watchAdClaimBtn->object().SetActive(false);
  }
  Listen(ActionManager::OnCoinMultiplierAdWatched, &WinPanel::GiveWatchAdReward);
  rewardText->SetText(AsGain(DEFAULT_COIN_VALUE));
  ShowCurrentSlot();
  StartRoutine(StartIndicatorAndPulse());
}

void WinPanel::OnDisable() {
  _buttonScaleSequence.Kill();
  // The loop can be cut off in mid-pulse, so the button is put back to its full size for the next
  // opening.
  if (watchAdClaimBtn) watchAdClaimBtn->object().SetLocalScale(1);
}

Routine WinPanel::StartIndicatorAndPulse() {
  co_await Wait::Seconds(0.3f);
  // A tap on the ad button during the first 0.3 seconds has already chosen the slot, and the
  // indicator must not set off again after it.
  _isMoving = !slotChosen_;
  _currentIndex = kFirstSlot;
  MoveIndicator();

  // The panel owns the pulse, because a button drops its own tweens whenever it is touched.
  Object& button = watchAdClaimBtn->object();
  _buttonScaleSequence = Tween::Sequence(*this)
                             .Then(Tweens::Scale(button, 1.2f, 0.5f).Eased(Ease::OutBack))
                             .Then(Tweens::Scale(button, 1, 0.5f).Eased(Ease::InOutQuad))
                             .Then(Tweens::PunchScale(button, Vec3(0.1f), 0.3f, 5, 0.5f))
                             .Looped();
}

void WinPanel::OnUpdate() {
  if (!_isMoving) return;
  const int lastSlot = static_cast<int>(multiplierButtons.size()) - 1;
  // The curve is read at the share of the bar covered: slot 2 of five gives 0.5. Where it returns
  // 2, an interval of 0.2 shrinks to 0.1 seconds a step.
  const float speed = speedCurve.Evaluate(static_cast<float>(_currentIndex) / static_cast<float>(lastSlot));
  // The timer and the move run on the same clock, so a subclass that overrides IndicatorClock
  // changes both together.
  _moveTimer += Time::Delta(IndicatorClock());
  if (_moveTimer < moveInterval / speed) return;

  _moveTimer = 0;
  // The direction turns before the step, which keeps the index in range: with five slots it runs
  // 2, 3, 4, 3, 2, 1, 0, 1.
  if (_currentIndex == 0 || _currentIndex == lastSlot) _direction = _currentIndex == 0 ? 1 : -1;
  _currentIndex += _direction;
  MoveIndicator();
}

Vec3 WinPanel::IndicatorPlace() const {
  return {multiplierButtons[_currentIndex].rectTransform->object().LocalPosition().x, -70, 0};
}

void WinPanel::MoveIndicator() {
  // _currentIndex has already changed when the move begins; the highlight and the amount follow on
  // arrival.
  Tweens::LocalMove(indicator->object(), IndicatorPlace(), 0.2f)
      .Eased(Ease::Linear)
      .On(IndicatorClock())
      .OnComplete([self = Ref(this)] { self->ShowCurrentSlot(); });
}

void WinPanel::ShowCurrentSlot() {
  // Slots are compared by address, so two slots with the same multiplier do not light up together.
  for (const MultiplierObj& slot : multiplierButtons)
    slot.rectTransform->object().FirstChild()->SetActive(&slot == &multiplierButtons[_currentIndex]);
  coinMultiplierText->SetText(AsGain(Multiplier() * DEFAULT_COIN_VALUE));
}

void WinPanel::OnClick_ClaimBtn() {
  if (Pay(DEFAULT_COIN_VALUE)) multiplierPanel->SetActive(false);
}

void WinPanel::OnClick_WatchAdClaimBtn() {
  // Stopping the steps freezes _currentIndex, from which GiveWatchAdReward later works out the
  // coins.
  _isMoving = false;
  slotChosen_ = true;
  // The indicator settles at once on the slot that pays: a move still under way would finish after the ad, and
  // change the amount on show as the ad lifts.
  Tween::KillAll(indicator->object());
  indicator->object().SetLocalPosition(IndicatorPlace());
  ShowCurrentSlot();
  if (isLogEnable) {
    Log::Info("Stopped on Multiplier Index: {}", _currentIndex);
    Log::Info("Selected Multiplier: {}", Multiplier());
  }
  if (AdsManager::instance->IsCurrentPlaterformAdsEnabled())
    AdsManager::instance->ShowRewardedAd(ActionManager::OnCoinMultiplierAdWatched.CurrentHandlers());
}

void WinPanel::GiveWatchAdReward() {
  // The ad lifts onto the amount that it has won. The claims stay, inert, until the coins are paid and they give way.
  if (!paid_) rewardText->SetText(AsGain(Multiplier() * DEFAULT_COIN_VALUE));
  StartRoutine(Extension::WaitAndCall(0.5f, [this, hold = PressHold::Take()] {
    // A slot with multiplier 3 pays 3 * 15 = 45 coins.
    const int coins = Multiplier() * DEFAULT_COIN_VALUE;
    if (Pay(coins) && isLogEnable) Log::Info("Rewarded {} coins with {}x multiplier", coins, Multiplier());
  }));
}

bool WinPanel::Pay(int coins) {
  // Tests and sets the flag in one step: if the plain claim and the ad's reward both arrive, the
  // later one changes nothing.
  if (std::exchange(paid_, true)) return false;
  HideClaims();
  rewardText->SetText(AsGain(coins));
  Tweens::PunchScale(rewardText->object(), Vec3(0.4f), 0.4f, 5, 0.3f);
  paidMark->SetActive(true);
  rewardAnimation->PlayParticle();

  // The piggy bank's share comes on top of the wallet's, not out of it: a win of 30 coins adds 30
  // to each.
  if (PlayerData::CurrentLevel.Get() >= kFirstPiggyBankLevel) PlayerData::PiggyBankCoins.Add(coins);
  Wallet::AddCoins(coins);
  OnPaid();
  StartRoutine(RestartGameToLoadNextLevel());
  return true;
}

void WinPanel::HideClaims() const {
  claimBtn->object().SetActive(false);
  watchAdClaimBtn->object().SetActive(false);
}

Routine WinPanel::RestartGameToLoadNextLevel() {
  co_await Wait::Seconds(3.5f);
  // NextScene is asked only after the wait, so it goes by the level stored at that time.
  Scenes::Load(NextScene());
}

}  // namespace Boltrix3D
