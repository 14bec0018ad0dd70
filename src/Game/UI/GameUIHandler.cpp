// GameUIHandler: panels, toasts and the scene's buttons.

#include "Game/UI/GameUIHandler.h"

#include "Ads/AdsManager.h"
#include "Ads/DebugLogger.h"
#include "Core/ActionManager.h"
#include "Core/PlayerData.h"
#include "Core/SceneNames.h"
#include "Core/SoundHandler.h"
#include "Core/Text/BoltrixTable.h"
#include "Core/UI/CoinCounter.h"
#include "Core/Wallet.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/PressHold.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/AlphaGroup.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Tween/Tweens.h"

namespace Boltrix3D {

void GameUIHandler::OnCreate() {
  instance = this;
  // The keys AddBucketPanel and AddHintPanel lead to the same object, so either one opens or
  // closes it.
  _panels = {{GamePanels::WinPanel, winPanel},
             {GamePanels::LosePanel, losePanel},
             {GamePanels::RevivePanel, revivePanel},
             {GamePanels::AddBucketPanel, addBucketPanel},
             {GamePanels::PausePanel, pausePanel},
             {GamePanels::RatePanel, ratePanel},
             {GamePanels::LanguageLocalizationPanel, languageLocalizationPanel},
             {GamePanels::ShopPanel, shopPanel},
             {GamePanels::AddHintPanel, addBucketPanel}};
}

void GameUIHandler::OnEnable() {
  // Brings the counter to the stored balance at once; later changes arrive through the
  // UpdateGameCoins action.
  UpdateGameCoins(PlayerData::CurrentPlayerCoins.Get());
  Listen(ActionManager::EnableGamePanelAction, &GameUIHandler::EnablePanel);
  Listen(ActionManager::LevelCompleteAction, &GameUIHandler::LevelComplete);
  Listen(ActionManager::LevelFailedAction, &GameUIHandler::LevelFail);
  Listen(ActionManager::DisableGamePanelAction, &GameUIHandler::DisablePanel);
  Listen(ActionManager::ShowMessageDialog, &GameUIHandler::ShowMessageDialog);
  Listen(ActionManager::UpdateGameCoins, &GameUIHandler::UpdateGameCoins);
  Listen(Localization::LocaleChanged(), &GameUIHandler::ShowLevelCaption);
  ListenToHintButtons();
}

void GameUIHandler::OnStart() {
  // Counted in real time, so a stopped game clock can't hold the start up.
  Tween::DelayedCall(*this, 0.1f, [this] { FinishStart(); }).On(Clock::Real);
}

void GameUIHandler::FinishStart() {
  AdsManager::instance->LoadRewardAd();
  CheckHintAvailalibility();
  // A code without a locale is only logged. The caption below is written either way, in whichever
  // locale is then in force.
  if (const std::string code = PlayerData::SelectedLanguageCode.Get(); !Localization::SelectLocale(code))
    DebugLogger::LogWarning("Locale with code '{}' not found.", code);
  ShowLevelCaption();
}

void GameUIHandler::ShowLevelCaption() {
  levelIndexText->SetText(fmt::format("{} {}", BoltrixTable::Text("Level"), PlayerData::CurrentLevel.Get()));
}

// A developer's aid.
void GameUIHandler::OnUpdate() {
  if (Input::KeyWentDown(Key::G)) ActionManager::LevelCompleteAction.Raise();
}

void GameUIHandler::EnablePanel(GamePanels key) {
  // Done before the key is looked up, so the game clock returns to normal speed even for a key
  // that has no panel.
  Time::SetScale(1);
  if (!_panels.contains(key)) return;
  Object& panel = *_panels.at(key);
  panel.SetActive(true);
  // An entrance from an earlier opening may still be running, and would fight the new one over the
  // scale.
  Tween::KillAll(panel);
  panel.SetLocalScale(0);
  Tweens::Scale(panel, 1, _showDuration).Eased(_showEase);
}

void GameUIHandler::DisablePanel(GamePanels key) {
  if (_panels.contains(key)) _panels.at(key)->SetActive(false);
}

void GameUIHandler::ShowMessageDialog(const std::string& text) {
  SoundHandler::Instance->PlaySound(SoundType::WarningMessage);
  Object& toast = Toast();
  toast.SetActive(true);
  messageDialogImage->SetText(text);

  auto& opacity = toast.Require<AlphaGroup>();
  // A message can come while the last one is still up, so the opacity goes back to full and the
  // toast's running tweens are ended before new ones start.
  opacity.alpha = 1;
  Tween::KillAll(toast);
  toast.SetLocalScale(0.8f);
  Tweens::Scale(toast, 1, 0.2f).Eased(Ease::OutBack);
  // The text stays opaque for 2 seconds and fades over another 0.5, after which the toast is
  // switched off.
  Tweens::Fade(opacity, 0, 0.5f).Delayed(2).OnComplete([&toast] { toast.SetActive(false); });
}

void GameUIHandler::UpdateGameCoins(int targetCoins) { coinCounter->CountTo(targetCoins); }

bool GameUIHandler::ChargeOrOpenShop(int price) {
  // A balance equal to the price is enough: at a price of 190, 190 coins leave 0, while 189 bring
  // up the toast and the shop with nothing taken.
  if (PlayerData::CurrentPlayerCoins.Get() < price) {
    BoltrixTable::ShowToast("You_donot_have", "You don't have sufficient coins");
    EnableShopPanel();
    return false;
  }
  Wallet::AddCoins(-price);
  return true;
}

void GameUIHandler::OnClick_RestartBtn() { Scenes::Reload(); }

// LevelComplete has already added one to the stored level, so this only has to load the scene.
void GameUIHandler::OnClick_NextBtn() { Scenes::Load(SceneName::kGame); }

void GameUIHandler::OnClick_HomeBtn() {
  // Further presses do nothing while a departure is under way, so the ad is not asked for twice.
  if (!leaving_.IsRunning()) leaving_ = StartRoutine(LeaveForMenu());
}

// The hold is a local of the routine, so it lasts through the ad and the wait, until the menu has
// been asked for.
Routine GameUIHandler::LeaveForMenu() {
  // The panel that was pressed stays as it is: nothing may undo the departure, nor start another.
  const PressHold::Handle hold = PressHold::Take();
  AdsManager::instance->DestroyBanner();
  AdsManager::instance->ShowInterstitialAd();
  // Game time stands still while the ad shows.
  co_await Wait::Seconds(0.3f);
  Scenes::Load(SceneName::kMenu);
}

}  // namespace Boltrix3D
