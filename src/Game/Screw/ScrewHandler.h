#pragma once

#include <deque>
#include <filesystem>

#include "Core/Enums.h"
#include "Engine/Async/Task.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Runtime/Random.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Game/Bucket/Bucket.h"
#include "Game/Level/LevelData.h"
#include "Game/Screw/MiddleModelHandler.h"
#include "Platform/Log.h"

namespace Boltrix3D {

class AssetBundle;
class BlockRotationController;
class BucketHandler;
class GameUIHandler;
class Magnet;
struct ModelBlueprint;

// A flight that waits to start.
struct ScrewPlacementRequest {
  Ref<HoleBlock> holeBlock;
  Ref<Object> screwObj;
  bool isScrewAvailableInBucket = false;  // to a box rather than to a waiting hole
  Ref<Object> screwObjParent;             // the box's parent for screws
};

// The controller of a main level. Each of its duties has a section here and a source file of its own.
class ScrewHandler : public Component {
 public:
  static inline Ref<ScrewHandler> Instance;

  GameStatus gameStatus = GameStatus::None;
  bool isLogEnable = false;
  Ref<Camera> _camera;  // shows the board, and does not zoom
  Ref<GameUIHandler> gameUIHandlerRef;
  Ref<BlockRotationController> blockRotationControllerRef;
  Ref<BucketHandler> bucketHandlerRef;

  // ---- Starting the level: ScrewHandlerStart.cpp

  std::vector<std::filesystem::path> all10LevelText, all10LevelModels;
  // Gives a blueprint its look; the second argument is the shaft's direction in a screw's own space.
  std::function<Template(const ModelBlueprint&, Vec3)> modelTemplateFor;
  Ref<Object> middleModelSpawnParent;
  Ref<Object> allMagnetScrewsParent;
  int levelBeingPlayed = 0;
  LevelData currentLevel;

  // Beyond the last level, those from 11 on repeat.
  static int CalculateLoopedLevel();

  // ---- The loading panel: ScrewHandlerLoading.cpp

  Ref<Object> loadingPanel;
  Ref<Slider> loadingSlider;
  Ref<Label> loadingPercent;
  Ref<Object> loadingFailedNotice;
  Ref<Object> loadingHomeButton;  // a way out of a start that takes long, such as a download that only trickles in
  float minLoadingTime = 2, maxLoadingTime = 4;
  float offerHomeAfter = 10;  // seconds

  bool IsLevelReady() const { return isLevelReady_; }

  // ---- The model and its colours: ScrewHandlerModel.cpp

  Ref<MiddleModelHandler> middleModelHandlerRef;
  std::vector<Ref<Screw>> allCurrentBlockScrews;            // shuffled; the level is won when all are destroyed
  std::vector<Ref<Screw>> allCurrentBlockScrewsForShuffle;  // those that have not flown yet

  static Color GetColorFromEnum(ScrewColor color);
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    Random::Shuffle(list);
  }

  // ---- Taps and holds: ScrewHandlerInput.cpp

  LayerMask raycastLayerMask = 0;  // the layers that taps and the blocked test ignore
  LayerMask transparentEffectLayerMask = 0;
  std::shared_ptr<Material> transparentMaterialTemplate;

  static bool InterfaceBlocksTapAt(Vec2 screenPoint);
  // The screw that a tap at a screen point would take, or null.
  Screw* ScrewAt(Vec2 screenPoint) const;
  // Where on the screen the top of a screw's head is drawn.
  Vec2 ScreenPointOf(const Screw& screw) const;

  // ---- Placing screws, winning and losing: ScrewHandlerPlacement.cpp

  std::vector<Ref<Object>> allWaitingAreaHoleBlocks;  // in filling order
  std::vector<Ref<Screw>> allWaitingAreaScrews;       // from the moment their hole is reserved
  std::vector<Ref<Screw>> allMagnetHintScrews;        // parked by the magnet
  float rayDistance = 0.35f;
  float shakeStrength = 0.0015f;
  int totalScrews = 0, currentUsedScrews = 0;
  Ref<Label> screwCountText;

  void StartPlacingScrew(Object& screwObj);
  // Sends one screw that no box takes into the empty waiting row, for the lesson that empties it.
  void LeaveAScrewWaiting();
  // The object in the screw's way out, or null.
  Object* BlockerOf(const Screw& screw) const;
  void CheckWaitingAreaScrewsForMatchingBuckets();
  void CheckWinCondition();
  void IncreaseScrewCountText();
  // Drops destroyed screws from the four lists.
  void RefreshList();

  // ---- Flights: ScrewHandlerFlight.cpp

  float screwPopOutDuration = 0.28f, screwMoveToTargetDuration = 0.22f, screwSettleDuration = 0.08f;
  float screwStaggerDelay = 0.03f;

  void MoveAndPlaceScrew(HoleBlock& holeBlock, Object& screwObj, bool isScrewAvailableInBucket, Object* screwObjParent);
  // The shaft's direction in a screw's own space; the later models have theirs along y.
  Vec3 ScrewAxis() const { return levelBeingPlayed > 35 ? kUp : kForward; }

  // ---- Hints: ScrewHandlerHints.cpp

  static constexpr Vec2 kParkingViewportPoint{0, 0.7f};  // on the left edge, where the magnet comes out

  Ref<Magnet> magnet;

  // Empties the waiting row. A revive's magnet is free.
  Routine ApplyMagnetHint(bool watchedAdForRevive);
  // Sends a screw from wherever it is into a box of its colour and returns true, or else parks it.
  bool CheckWaitingAreaScrew(Screw& screw);
  // Deals the colours of the screws on the model anew.
  void ApplyShuffleScrewsColor();

 private:
  static constexpr float CLICK_THRESHOLD = 10;

  template <class... Args>
  void Trace(fmt::format_string<Args...> format, Args&&... args) const {
    if (isLogEnable) Log::Info(format, std::forward<Args>(args)...);
  }

  // Logs why the start cannot go on, and is false.
  template <class... Args>
  static bool Abort(fmt::format_string<Args...> format, Args&&... args) {
    Log::Error(format, std::forward<Args>(args)...);
    return false;
  }

  // Starting the level.
  void OnCreate() override;
  void OnDestroy() override;
  Task<> StartLevelAsync();
  Task<bool> LoadBuiltInLevelAsync();
  Task<> ParseRecordAsync(std::string recordText);
  // False when the record cannot be won on the model.
  Task<bool> PlaceModelAsync(std::string modelText);
  Task<> FinishStartAsync();
  void OnModelReady();

  // The levels that are not built in: ScrewHandlerBundles.cpp.
  using BundlePtr = std::shared_ptr<const AssetBundle>;
  Task<bool> LoadBundleLevelAsync();
  // Makes both files current on the disk and loads them; null when the level's cannot be had.
  Task<BundlePtr> CheckVersionAndLoadAsync(int levelToPlay);
  Task<bool> DownloadAndSaveBundleAsync(std::string baseUrl, std::string fileName);
  void DeleteOldBundles(const std::string& bundleToKeep) const;
  Task<> ShowBundleIconsAsync();
  Task<bool> SpawnModelAndInitializeAsync(BundlePtr bundle, int levelToPlay);
  BundlePtr _loadedBundle, _loadedPreviewBundle;
  // Set once the scene is left, which ends any download still running for it.
  const std::shared_ptr<std::atomic<bool>> leaving_ = std::make_shared<std::atomic<bool>>(false);

  // The loading panel.
  Routine ShowLoadingFillBar();
  Routine OfferHomeWhileSlow();
  Routine CloseLoadingPanel();
  void ShowLoadingFailed();
  void ShowLoadingProgress(float progress);
  bool isLevelReady_ = false;    // the model is set up
  bool isLevelStarted_ = false;  // the boxes and colours are there too

  // The model and its colours.
  Task<> InitializeModelRoutineAsync(Ref<Object> instance);
  Routine InitializeModelRoutine(Ref<Object> instance, Completion<> completion);
  Task<> InitializeScrewColorsAsync();
  void MatchCentreScrewToABox();
  void PaintScrew(Screw& screw, ScrewColor color);
  Shader levelShader = Shader::Level, standardShader = Shader::Level, particleShader = Shader::Level;
  PropertyBlock propBlock;

  // Taps and holds.
  void OnUpdate() override;
  bool IsPointerStill() const;
  Routine MakePartSeeThroughAfterHold();
  void RestoreSeeThroughPart();
  void PlaceOneMatchingScrew();
  Vec2 _clickStartPos{0};
  bool _hasMovedPastThreshold = false;
  RoutineHandle holdRoutine_;
  Ref<Renderer> clickedBlockRenderer;
  std::shared_ptr<Material> clickedBlockMaterial_;

  // Placing screws.
  void OnEnable() override;
  bool CheckScrewIsPlaceable(Screw& screw);
  void MoveScrewToHitPosition(Object& screwObj);
  void MoveScrewToWaitingArea(Screw& screw);
  // Into the slot that was just reserved in `bucket`.
  void SendToBucket(Screw& screw, Bucket& bucket);
  // Frees its waiting hole, if it has one, and takes it off the waiting and parked lists.
  void ReleaseFromWaiting(Screw& screw);
  void CheckScrewColorInBuckets(Bucket& /*placed*/) { CheckWaitingAreaScrewsForMatchingBuckets(); }
  Routine DispatchWaitingScrews();
  void CheckLoseCondition();
  RoutineHandle dispatchRoutine_;

  // Flights.
  Routine ProcessPlacementQueue();
  Routine FlyScrew(ScrewPlacementRequest request);
  void EndFlight(const ScrewPlacementRequest& request);
  // With either axis the head faces the player, tipped a little upwards.
  Quat SeatedRotation() const { return FromEuler({ScrewAxis() == kUp ? -70 : 200, 0, 0}); }
  // Lets the board's camera show a screw that the model's camera showed, in the same place and at the same size.
  void HandOverToBoard(Object& screwObj) const;
  std::deque<ScrewPlacementRequest> _screwPlacementQueue;
  bool _isProcessingQueue = false;

  // Hints.
  void Park(Screw& screw);
  // Stands the parked screws in their grid, and keeps the magnet in view while there are any.
  void ArrangeParkedScrews();

  std::vector<Ref<Screw>> magnetisedScrews_;  // a magnet has taken them, or is about to
  int runningPaidMagnets_ = 0;
};

}  // namespace Boltrix3D
