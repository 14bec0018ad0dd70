/*
 * Puts the whole level scene together: the stage, the level controller, the board, the hub and
 * then the interface on top. The builders share state through the controller and the hub, whose
 * references are filled in step by step, so most of the order is fixed by what a later builder
 * reads. Within the canvas, what is built later lies above what came before.
 */
#include "Scenes/Game/GameScene.h"

#include "Core/UI/CoinCounter.h"
#include "Engine/Assets/Files.h"
#include "Game/Block/ModelFraming.h"
#include "Game/Bucket/AddBucketSpriteClicker.h"
#include "Game/Layers.h"
#include "Game/Level/BundleNames.h"
#include "Game/Level/ModelBlueprint.h"
#include "Game/Services/DailyNotificationManager.h"
#include "Game/Services/InAppReviewHandler.h"
#include "Scenes/Game/Board.h"
#include "Scenes/Game/Header.h"
#include "Scenes/Game/HintBar.h"
#include "Scenes/Game/HintEffects.h"
#include "Scenes/Game/LoadingPanel.h"
#include "Scenes/Game/ModelTemplate.h"
#include "Scenes/Game/Panels.h"
#include "Scenes/Game/Stage.h"
#include "Scenes/Game/TutorialOverlay.h"
#include "Scenes/Game/ViewControls.h"
#include "Scenes/HouseAds/DisplayAd.h"
#include "Scenes/Kit/Widgets.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

// The counter under the waiting row is the last of the board.
constexpr float kCounterDown = 640, kCounterHeight = 56;

// Where the model stands: between the board and the hint bar, a little in from every edge.
Object& AddStageArea(Object& hud) {
  // The counter's centre is 640 down and half its height is 28, so with the inset the area starts
  // 674 from the top.
  constexpr float kInset = 6, kTop = kCounterDown + kCounterHeight / 2 + kInset, kBottom = kHintBarReach + kInset;
  // Filling the parent, the area shrinks by both margins together and shifts by half their
  // difference, which puts each edge at its own margin.
  return Group(hud, "StageArea", {Anchor::kFill, {0, (kBottom - kTop) / 2}, {-2 * kInset, -(kTop + kBottom)}});
}

// Takes over the finished list of controls, so whatever the model must keep clear of has to be in
// it before this call. The controller's camera and rotation must be set as well.
ModelFraming& FrameModel(ScrewHandler& controller, Object& stageArea, std::vector<Ref<UIRect>> controls) {
  auto& framing = controller.object().Add<ModelFraming>();
  framing.rotation = controller.blockRotationControllerRef;
  framing.interfaceCamera = controller._camera;
  framing.stage = stageArea.Require<UIRect>();
  framing.controls = std::move(controls);
  framing.modelRadius = kStageRadius;
  return framing;
}

ScrewHandler& AddLevelController(const Stage& stage) {
  Object& level = Object::Create("Level");
  // First, so that a frame's drag is known by the time taps are told from drags.
  auto& rotation = level.Add<BlockRotationController>();
  rotation.modelRenderCamera = stage.modelCamera;

  auto& controller = level.Add<ScrewHandler>();
  // The Board constructor pins itself to this camera, so it has to be set before a board is built.
  controller._camera = stage.boardCamera;
  controller.blockRotationControllerRef = rotation;
  controller.middleModelSpawnParent = stage.modelParent;
  controller.allMagnetScrewsParent = level.AddChild("ParkedScrews");
  controller.modelTemplateFor = ModelTemplate;
  // Levels count from 1 but the lists from 0: level 1 is entry 0 in both. The two lists are filled
  // in step, so that one index finds a level's data and its model.
  for (int number = 1; number <= BundleNames::kBuiltInLevels; ++number) {
    controller.all10LevelText.push_back(PackagedPath(fmt::format("levels/Level_{}.json", number)));
    controller.all10LevelModels.push_back(PackagedPath(fmt::format("levels/Level_{}.model.json", number)));
  }
  controller.raycastLayerMask = MaskOf(Layers::kScrew, Layers::kBoardScrew);
  controller.transparentEffectLayerMask = MaskOf(Layers::kModel, Layers::kBoard);
  controller.transparentMaterialTemplate = std::make_shared<Material>(Material{Shader::Level, kWhite.WithAlpha(0.3f)});
  controller.shakeStrength = 0.06f;
  return controller;
}

// Runs after the board is built, because it looks for the outlines of the extra boxes there, and
// before any interface, because the header and the pop-ups add their texts to the coin counter
// made here.
GameUIHandler& AddHub(ScrewHandler& controller, const Board& board) {
  Object& object = Object::Create("Hub");
  auto& hub = object.Add<GameUIHandler>();
  hub.coinCounter = object.Add<CoinCounter>();
  hub.inAppReviewHandlerRef = object.Add<InAppReviewHandler>();
  object.Add<DailyNotificationManager>();
  hub.blockRotationControllerRef = controller.blockRotationControllerRef;
  controller.gameUIHandlerRef = hub;
  for (const auto& outline : board.root.AllInChildren<AddBucketSpriteClicker>()) outline->gameUiHandler = hub;
  return hub;
}

}  // namespace

void BuildGameScene() {
  const Stage stage;
  ScrewHandler& controller = AddLevelController(stage);
  const Board board(controller);
  GameUIHandler& hub = AddHub(controller, board);

  Object& canvas = Screenful("Interface", Theme::kInterface, &stage.boardCamera);
  // Must come before BuildHintBar, which stores the hammer's selection effect through
  // hub.hintHandlerRef.
  hub.hintHandlerRef = BuildHintEffects(canvas, controller, board);
  Object& hud = SafeGroup(canvas, "Hud");
  controller.screwCountText = Text(hud, "", FromTop(0, kCounterDown, 300, kCounterHeight), Theme::kCaption.Sized(42));
  Object& stageArea = AddStageArea(hud);
  std::vector<Ref<UIRect>> controls = BuildViewControls(stageArea, *controller.blockRotationControllerRef);
  // Opposite the reset button, in a corner that the model keeps clear of while the ad is shown.
  controls.emplace_back(BuildDisplayAd(stageArea, {Anchors::At(0, 0), {104, 135}, {184, 224}}));
  hub.modelFramingRef = FrameModel(controller, stageArea, std::move(controls));
  BuildPreviewStrip(hud, hub);
  BuildHintBar(hud, hub);

  // The header lies above the tutorial, so that a player can always pause and leave.
  hub.tutorialManagerRef = BuildTutorialOverlay(canvas);
  const CoinBar coins = BuildHeader(SafeGroup(canvas, "Header"), hub);
  // Needs the coin of the header's bar, so the header is built first.
  BuildPanels(canvas, hub, coins.coin);
  BuildToast(canvas, hub);
  BuildLoadingPanel(canvas, controller);
}

}  // namespace Boltrix3D
