#pragma once

#include <map>

#include "Core/Enums.h"
#include "Core/UI/CoinCounter.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextInput.h"

namespace Boltrix3D {

enum class MenuPanel { Home = 0, Shop = 1, Reward = 2, Setting = 3 };
enum class MenuFeatureType {
  DailyReward = 0,
  PiggyBank = 1,
  DailyRewardTreasure = 2,
  EndlessTreasure = 3,
  DailyLoot = 4
};

// A way into a feature that opens at a certain main level.
struct MenuGameFeature {
  MenuFeatureType FeatureType = MenuFeatureType::DailyReward;
  Ref<Object> LockImage, LockBar;
  Ref<Button> GameFeatureBtn;
  int GameUnlockLevelNumber = 1;
};

// The hub of the menu scene. Its panels never call it: they raise ActionManager's events. Each of its duties has a
// section here and a source file of its own.
class MenuUIHandler : public Component {
 public:
  // ---- The player's progress, and playing on: MenuUIHandler.cpp
  bool _isLogEnable = false;
  std::vector<MenuGameFeature> menuFeaturesData;
  std::vector<Ref<Label>> AllLevelTexts;  // the level path, from the current level on
  Ref<Label> gameCoinText, shopCoinText;
  Ref<Label> levelIndexText;
  Ref<Object> frameButtonContainer, avatarButtonContainer;
  Ref<Image> mainProfileAvatarImage, mainProfileFrameImage;
  Ref<Object> playBtn;  // pulses
  Ref<Object> NormalPlayButton, StoryPlayButton;
  Ref<TextInput> inputField;  // for developers: a level to jump to

  static const char* GetNextSceneToLoad();
  void OnClick_PlayBtn();
  void PlayStoryLevelClicked();

  // ---- Pop-up panels: MenuUIHandlerPanels.cpp
  Ref<Object> settingsPanel, profilePanel, dailyRewardsPanel, dailyRewardsSuccessPanel, languageLocalizationPanel;
  Ref<Object> piggyBankPanel, dailyRewardTreasurePanel, endlessTreasurePanel, endlessTreasureSuccessPanel;
  Ref<Object> dailyLootPanel;
  float _showDuration = 0.3f;
  Ease _showEase = Ease::OutBack;
  Ease _closeEase = Ease::InBack;  // of the notice below; panels close at once

  void EnablePanel(MenuPanels key);
  void EnablePanelExclusive(MenuPanels key);
  void DisablePanel(MenuPanels key);

  void OnClick_ProfileBtn();
  void OnClick_DailyRewardBtn();
  void OnClick_LanguageLocalizationBtn() { EnablePanel(MenuPanels::LanguageLocalizationPanel); }
  void OnClick_SaveButtonLocalization() { DisablePanel(MenuPanels::LanguageLocalizationPanel); }
  void OnClick_PiggyBankBtn() { EnablePanel(MenuPanels::PiggyBankPanel); }
  void OnClick_ClosePiggyBank() { DisablePanel(MenuPanels::PiggyBankPanel); }
  void OnClick_OpenDailyRewardTreasureBtn() { EnablePanel(MenuPanels::DailyRewardTreasurePanel); }
  void OnClick_CloseDailyRewardTreasureBtn() { DisablePanel(MenuPanels::DailyRewardTreasurePanel); }
  void OnClick_OpenEndlessTreasureBtn() { EnablePanel(MenuPanels::EndlessTreasurePanel); }
  void OnClick_CloseEndlessTreasureBtn() { DisablePanel(MenuPanels::EndlessTreasurePanel); }
  void OnClick_OpenDailyLootBtn() { EnablePanel(MenuPanels::DailyLootPanel); }
  void OnClick_CloseDailyLootBtn() { DisablePanel(MenuPanels::DailyLootPanel); }

  // ---- Sliding pages: MenuUIHandlerPages.cpp
  float panelAnimationDuration = 0.4f;
  Ref<UIRect> homePanel, shopPanel, rewardPanel, settingPanel;
  Ref<Object> HomeImg, ShopImg, SettingImg, RewardImg;  // the tabs' highlights
  MenuPanel currentPanel = MenuPanel::Home;
  Vec2 centerPos{0};

  // Ignored while a slide is running.
  void TransitionTo(MenuPanel target);
  UIRect& GetPanel(MenuPanel page) const;

  void OnClick_HomeBtn() { TransitionTo(MenuPanel::Home); }
  void OnClick_ShopBtn() { TransitionTo(MenuPanel::Shop); }
  void OnClick_RewardBtn() { TransitionTo(MenuPanel::Reward); }
  void OnClick_SettingBtn() { TransitionTo(MenuPanel::Setting); }

  // ---- Sharing: MenuUIHandlerSharing.cpp
  Ref<Object> copiedNotice;  // for devices whose share sheet is the clipboard

  void OnShareButton();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { scaleTween.Kill(); }
  void ShowProgress();
  void ShowLevelCaption();
  void UpdateGameCoins(int targetCoins);
  void IncreaseHintCount(HintType type);

  Ref<CoinCounter> coinCounter_;
  Tween scaleTween;

  void ListPanels();

  std::map<MenuPanels, Ref<Object>> _panels;

  void PlacePages();
  void UpdateScreenPositions();
  void HighlightTab() const;

  Vec2 offLeft{0}, offRight{0};
  bool isTransitioning = false;

  void ShowCopiedNotice() const;
};

}  // namespace Boltrix3D
