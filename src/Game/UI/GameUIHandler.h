#pragma once

#include <map>
#include <string>
#include <vector>

#include "Core/Enums.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/UI/LevelPreviewIcon.h"
#include "Platform/Log.h"

namespace Boltrix3D {

class AddHintPanel;
class BlockRotationController;
class CoinCounter;
class GamePanelHandler;
class HintHandler;
class InAppReviewHandler;
class ModelFraming;
class TutorialManager;
struct TutorialStep;

// One button of the hint bar. The lock and its label are there only for a hint that starts locked.
struct HintBtnData {
  HintType hintType = HintType::None;
  Ref<Button> hintBtn;
  Ref<Object> countBarImage, middleHintImage;
  Ref<Object> lockImage = {}, levelIndexBarText = {};
};

// The hub of the game scene. Each of its duties has a section here and a source file of its own.
class GameUIHandler : public Component {
 public:
  static inline Ref<GameUIHandler> instance;

  bool isLogEnable = false;

  // ---- Panels, toasts and the scene's buttons: GameUIHandler.cpp

  Ref<Object> winPanel, losePanel, addBucketPanel, pausePanel, revivePanel, ratePanel, languageLocalizationPanel,
      shopPanel;
  Ref<Label> messageDialogImage;  // its parent is the toast, and carries an AlphaGroup
  Ref<Label> levelIndexText;
  Ref<CoinCounter> coinCounter;
  float _showDuration = 0.3f;
  Ease _showEase = Ease::OutBack;

  void EnablePanel(GamePanels key);
  void DisablePanel(GamePanels key);
  void EnableShopPanel() { EnablePanel(GamePanels::ShopPanel); }
  void ShowMessageDialog(const std::string& text);
  void UpdateGameCoins(int targetCoins);
  // Takes the coins. If the player has too few, says so, opens the shop and returns false.
  bool ChargeOrOpenShop(int price);

  void OnClick_RestartBtn();
  void OnClick_HomeBtn();
  void OnClick_NextBtn();
  void OnClick_PauseBtn() { EnablePanel(GamePanels::PausePanel); }
  void OnClick_PauseBtnClose() { DisablePanel(GamePanels::PausePanel); }
  void OnClick_CloseShopPanel() { DisablePanel(GamePanels::ShopPanel); }

  // ---- The strip of five levels: GameUIHandlerPreview.cpp

  std::vector<Ref<Image>> allLevelImageBackgroundObj, allLevelImageObj;
  LevelPreviewIcon levelPreviewIconRef;  // of the built-in levels
  Vec2 highlightSize{110}, normalSize{90}, highlightSizeObj{75}, normalSizeObj{65};
  Color normalAlpha = kWhite.WithAlpha(0.5f), highlightAlpha = kWhite;

  void SetPreviewIcons() const { SetupLevelImages(levelPreviewIconRef); }
  void SetupLevelImages(const LevelPreviewIcon& icons) const;

  // ---- Winning, losing and reviving: GameUIHandlerLevelEnd.cpp

  Ref<InAppReviewHandler> inAppReviewHandlerRef;
  Ref<Button> losePanelReviveBtn;

  // The level is lost, and no revive has been paid for yet.
  bool CanRevive() const;
  // Empties the waiting row with a free magnet and lets the level go on.
  void Revive();
  // The same, once the ad has gone. The wait is the hub's, so that the revive comes whatever becomes of the panel.
  void ReviveAfterAd();

  // ---- The hint bar: GameUIHandlerHints.cpp

  std::vector<HintBtnData> allHintBtnData;
  Ref<AddHintPanel> addHintPanelRef;
  Ref<HintHandler> hintHandlerRef;
  Ref<GamePanelHandler> hintCounters;
  Ref<Button> holeHintBtn, magnetHintBtn, shuffleHintBtn, hammerHintBtn, bucketHintBtn;
  int currentBucketIndex = 3;  // the board position of the next extra box

  // The first level after the tutorial that has this hint.
  static int UnlockLevelOf(HintType type);
  static bool IsUnlocked(HintType type);
  void CheckHintAvailalibility() const;
  void OnClick_HoleHintButton();
  void OnClick_MagnetHintButton(bool watchedAdForRevive);
  void OnClick_HammerHintButton();
  void OnClick_ShuffleHintButton() {}
  void OnClick_AddBucketButton();

  // ---- The first level's lessons: GameUIHandlerTutorial.cpp

  Ref<BlockRotationController> blockRotationControllerRef;
  Ref<TutorialManager> tutorialManagerRef;
  Ref<ModelFraming> modelFramingRef;  // the room that the model has, which the rotation lesson's circle rings

  void StartTutorial(Vec3 modelPos);
  void OnClickSaveBtnLaunguagePanel();

 private:
  template <class... Args>
  void Trace(fmt::format_string<Args...> format, Args&&... args) const {
    if (isLogEnable) Log::Info(format, std::forward<Args>(args)...);
  }

  // Panels, toasts and the scene's buttons.
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void FinishStart();
  void ShowLevelCaption();
  Object& Toast() const { return *messageDialogImage->object().Parent(); }
  Routine LeaveForMenu();

  std::map<GamePanels, Ref<Object>> _panels;
  RoutineHandle leaving_;

  // Winning, losing and reviving.
  void LevelComplete();
  void LevelFail();
  void CloseLossPanels();

  RoutineHandle earnedRevive_;

  // The hint bar.
  void ListenToHintButtons();
  void UsePaidMagnet() { OnClick_MagnetHintButton(false); }
  void OfferHint(HintType type);

  // The first level's lessons.
  void ShowClickTutorial();
  void ShowRotationTutorial();
  void ShowAddHoleTutorial();
  void ShowMagnetTutorial();
  void ShowAddBucketTutorial();
  void ShowHintTutorial(TutorialAnimationName name, const Button& hintButton, TutorialStep step);
  void ShowSoon(TutorialAnimationName name, TutorialStep step);
  Routine ShowOnceTheLastHasDone(TutorialAnimationName name, TutorialStep step);

  Vec3 _middleModelPos{0};
};

}  // namespace Boltrix3D
