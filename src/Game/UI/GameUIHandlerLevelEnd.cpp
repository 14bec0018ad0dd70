// GameUIHandler: what follows a won or lost level.

#include <algorithm>

#include "Ads/AdsManager.h"
#include "Core/Extension.h"
#include "Core/PlayerData.h"
#include "Core/SoundHandler.h"
#include "Core/Text/BoltrixTable.h"
#include "Engine/Input/PressHold.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Runtime/Time.h"
#include "Game/Screw/ScrewHandler.h"
#include "Game/Services/DailyNotificationManager.h"
#include "Game/Services/InAppReviewHandler.h"
#include "Game/UI/GameUIHandler.h"
#include "Platform/Analytics.h"
#include "Platform/Device.h"

namespace Boltrix3D {

namespace {

constexpr int kLevelsPerRatingPrompt = 5;

std::vector<AnalyticsParameter> DescribeProgress() {
  return {{"level_number", std::to_string(PlayerData::CurrentLevel.Get())},
          {"player_coins", std::to_string(PlayerData::CurrentPlayerCoins.Get())},
          {"app_version", Host::services().settings.version}};
}

void ReportWin() {
  const DeviceInfo device = Host::services().device->Describe();
  std::vector<AnalyticsParameter> parameters = DescribeProgress();
  parameters.push_back({"device_model", device.model});
  parameters.push_back({"device_os", device.operatingSystem});
  Host::services().analytics->LogEvent("level_complete", parameters);
}

}  // namespace

void GameUIHandler::LevelComplete() {
  ReportWin();
  SoundHandler::Instance->PlaySound(SoundType::GameWin);
  SoundHandler::Instance->TriggerVibrationPeek();
  // The last boxes can still empty a full row, and so win a level that was lost.
  CloseLossPanels();
  EnablePanel(GamePanels::WinPanel);
  Trace("<color=green>Level Complete!</color>");

  if (const int level = PlayerData::CurrentLevel.Get(); level > 0 && level % kLevelsPerRatingPrompt == 0) {
    if (PlayerData::IsReviewPopupOpened.IsOn()) {
      EnablePanel(GamePanels::RatePanel);
    } else {
      inAppReviewHandlerRef->OpenInAppReview();
    }
  }
  AdsManager& ads = *AdsManager::instance;
  if (std::ranges::count(ads._firebaseJsonData.extra.levelInter, ScrewHandler::CalculateLoopedLevel()) > 0)
    ads.ShowInterstitialAd();

  PlayerData::CurrentLevel.Add(1);
  DailyNotificationManager::Instance->RequestNotification();
  Trace("[GameUIHandler, Line Number: 157] Current Level Setted: {}", PlayerData::CurrentLevel.Get());
}

void GameUIHandler::LevelFail() {
  Host::services().analytics->LogEvent("level_fail", DescribeProgress());
  // The warning about the last hole may still be up.
  Toast().SetActive(false);
  if (AdsManager::instance->IsCurrentPlaterformAdsEnabled()) {
    EnablePanel(GamePanels::RevivePanel);
    SoundHandler::Instance->PlaySound(SoundType::UIRevive);
  } else {
    SoundHandler::Instance->PlaySound(SoundType::GameLose);
    SoundHandler::Instance->TriggerVibrationNope();
    EnablePanel(GamePanels::LosePanel);
    losePanelReviveBtn->object().SetActive(false);
  }
  Trace("<color=green>Level Failed!</color>");
}

void GameUIHandler::CloseLossPanels() {
  DisablePanel(GamePanels::RevivePanel);
  DisablePanel(GamePanels::LosePanel);
}

bool GameUIHandler::CanRevive() const {
  return ScrewHandler::Instance->gameStatus == GameStatus::Lose && !earnedRevive_.IsRunning();
}

void GameUIHandler::Revive() {
  CloseLossPanels();
  OnClick_MagnetHintButton(true);
  ScrewHandler::Instance->gameStatus = GameStatus::Playing;
}

void GameUIHandler::ReviveAfterAd() {
  if (!CanRevive()) return;
  // The offer stays in sight, inert, until the revive comes, and then leaves: a press meanwhile could spend a hint
  // that the revive is about to give, or leave the level that it saves.
  earnedRevive_ = StartRoutine(Extension::WaitAndCall(0.5f, [this, hold = PressHold::Take()] {
    if (ScrewHandler::Instance->gameStatus != GameStatus::Lose) return;
    Time::SetScale(1);
    Revive();
    BoltrixTable::ShowToast("You_have_been", "You have been revived, Start playing!");
  }));
}

}  // namespace Boltrix3D
