/*
 * Starts main and story levels from the hub and shows the player's level, coins and locked
 * features. OnCreate must come before the events that OnEnable listens to, because their handlers
 * use the panel map and the coin counter that it sets up. Changes made elsewhere reach the hub
 * through these events.
 */
#include "Menu/Core/MenuUIHandler.h"

#include "Core/ActionManager.h"
#include "Core/PlayerData.h"
#include "Core/SceneNames.h"
#include "Core/SoundHandler.h"
#include "Core/Text/BoltrixTable.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Tween/Tweens.h"
#include "Menu/Core/RewardItem.h"
#include "Menu/Core/StoryRule.h"
#include "Menu/Core/WholeNumber.h"
#include "Menu/UI/PicturePicker.h"
#include "Platform/Log.h"

namespace Boltrix3D {

const char* MenuUIHandler::GetNextSceneToLoad() {
  return StoryRule::Current().IsStoryDue() ? SceneName::kStoryLevel : SceneName::kGame;
}

void MenuUIHandler::OnClick_PlayBtn() {
  // Below 1 there is no level to start.
  if (const int level = ParseWholeNumber(inputField->Text()).value_or(0); level >= 1)
    PlayerData::CurrentLevel.Set(level);
  Scenes::Load(GetNextSceneToLoad());
}

void MenuUIHandler::PlayStoryLevelClicked() {
  // It is enough here that a story is left, even if none is due yet; otherwise the click leads to
  // a main level.
  Scenes::Load(StoryRule::Current().HasStoriesLeft() ? SceneName::kStoryLevel : SceneName::kGame);
}

void MenuUIHandler::OnCreate() {
  mainProfileAvatarImage->sprite = PicturePicker::StoredSprite(*avatarButtonContainer, PlayerData::SelectedAvatarKey);
  mainProfileFrameImage->sprite = PicturePicker::StoredSprite(*frameButtonContainer, PlayerData::SelectedFrameKey);
  ListPanels();
  coinCounter_ = object().Add<CoinCounter>();
  // One counter drives both labels, so the hub and the shop show the same sum.
  coinCounter_->texts = {gameCoinText, shopCoinText};
}

void MenuUIHandler::OnEnable() {
  ShowProgress();
  Listen(ActionManager::UpdateGameCoins, &MenuUIHandler::UpdateGameCoins);
  Listen(ActionManager::EnableMenuPanelAction, &MenuUIHandler::EnablePanel);
  Listen(ActionManager::DisableMenuPanelAction, &MenuUIHandler::DisablePanel);
  Listen(ActionManager::IncreaseHintCountAction, &MenuUIHandler::IncreaseHintCount);
  // The caption is put together in code from a translated word, so a change of language has to
  // build it again.
  Listen(Localization::LocaleChanged(), &MenuUIHandler::ShowLevelCaption);
}

void MenuUIHandler::OnStart() {
  const bool storyIsDue = StoryRule::Current().IsStoryDue();
  NormalPlayButton->SetActive(!storyIsDue);
  StoryPlayButton->SetActive(storyIsDue);
  coinCounter_->Show(PlayerData::CurrentPlayerCoins.Get());
  ShowLevelCaption();
  PlacePages();
  scaleTween = Tweens::Scale(*playBtn, 1.1f, 0.8f).Eased(Ease::InOutSine).BackAndForth();
}

void MenuUIHandler::ShowProgress() {
  const int level = PlayerData::CurrentLevel.Get();
  // Counts in a type wider than int, so that a very large stored level cannot overflow. At level 7
  // the labels read 7, 8, 9 and so on.
  for (long long shown = level; const Ref<Label>& text : AllLevelTexts) text->SetText(std::to_string(shown++));
  for (const MenuGameFeature& feature : menuFeaturesData) {
    // The unlock level itself is open: a feature with number 15 is locked at 14 and free at 15.
    const bool locked = level < feature.GameUnlockLevelNumber;
    if (feature.LockImage) feature.LockImage->SetActive(locked);
    if (feature.LockBar) feature.LockBar->SetActive(locked);
    if (feature.GameFeatureBtn) feature.GameFeatureBtn->interactable = !locked;
  }
}

void MenuUIHandler::ShowLevelCaption() {
  levelIndexText->SetText(fmt::format("{} {}", BoltrixTable::Text("Level"), PlayerData::CurrentLevel.Get()));
}

void MenuUIHandler::UpdateGameCoins(int targetCoins) {
  if (_isLogEnable) Log::Info("[MENUUIHANDLER_CS, Line Number: 112] Game Coins Added: {}", targetCoins);
  // The argument is the sum to arrive at, not the amount added.
  coinCounter_->CountTo(targetCoins);
}

void MenuUIHandler::IncreaseHintCount(HintType type) {
  RewardItem{type, 1}.AddToStock();
  SoundHandler::Instance->PlaySound(SoundType::Powerup);
}

}  // namespace Boltrix3D
