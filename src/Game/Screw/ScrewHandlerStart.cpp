// ScrewHandler: choosing the level and bringing it onto the stage.

#include "Ads/AdsManager.h"
#include "Core/PlayerData.h"
#include "Engine/Assets/Files.h"
#include "Engine/Async/Jobs.h"
#include "Game/Block/BlockRotationController.h"
#include "Game/Bucket/BucketHandler.h"
#include "Game/Level/BundleNames.h"
#include "Game/Level/ModelBlueprint.h"
#include "Game/Level/Winnable.h"
#include "Game/Screw/ScrewHandler.h"
#include "Game/UI/GameUIHandler.h"

namespace Boltrix3D {

namespace {

using BundleNames::kBuiltInLevels;

// The text is moved into the job, which then does not depend on the caller's string while it runs.
Task<LevelData> ParseLevelDataAsync(std::string text) {
  return Jobs::Run([text = std::move(text)] { return ParseLevelData(text); });
}

Task<ModelBlueprint> ParseModelAsync(std::string text) {
  return Jobs::Run([text = std::move(text)] { return ParseModel(text); });
}

}  // namespace

// Levels past the last one repeat those after the built-in ones. With 10 built in and 15 in all,
// level 16 gives 5 % 5 + 11 = 11, level 20 gives 9 % 5 + 11 = 15, and level 21 starts again at 11.
int ScrewHandler::CalculateLoopedLevel() {
  const int level = PlayerData::CurrentLevel.Get(),
            total = AdsManager::instance->_firebaseJsonData.extra.app_TotalLevel;
  // The second test also keeps the divisor below above zero: with no levels beyond the built-in
  // ones there is nothing to repeat.
  if (level <= total || total <= kBuiltInLevels) return level;
  return (level - kBuiltInLevels - 1) % (total - kBuiltInLevels) + kBuiltInLevels + 1;
}

void ScrewHandler::OnCreate() {
  Instance = this;
  gameStatus = GameStatus::Playing;
  levelShader = FindShader("Level").value();
  standardShader = FindShader("Lit").value();
  particleShader = FindShader("Particle").value();

  levelBeingPlayed = CalculateLoopedLevel();
  blockRotationControllerRef->ignoreUIClick = PlayerData::CurrentLevel.Get() != 1;
  // The reference reaches into the shared data, so a 1 is used up here and does not count a second
  // time.
  if (int& skipMenu = AdsManager::instance->_firebaseJsonData.extra.app_SkipMenuScene; skipMenu == 1) skipMenu = 0;

  loadingPanel->SetActive(true);
  StartRoutine(ShowLoadingFillBar());
  StartRoutine(OfferHomeWhileSlow());
  Trace("[ScrewHandler] Loading Level: {}, Mapped to: {}", PlayerData::CurrentLevel.Get(), levelBeingPlayed);
  // Nobody waits for this task, so it catches and reports its own errors.
  StartLevelAsync();
}

void ScrewHandler::OnDestroy() {
  Trace("Cleaning up ScrewHandler resources...");
  *leaving_ = true;
}

Task<> ScrewHandler::StartLevelAsync() {
  co_await Wait::NextFrame();
  try {
    const Task<bool> loading = levelBeingPlayed <= kBuiltInLevels ? LoadBuiltInLevelAsync() : LoadBundleLevelAsync();
    const bool loaded = co_await loading;
    // A false result means that the level was refused. isLevelStarted_ then stays false, which
    // brings up the failure notice below.
    if (loaded) co_await FinishStartAsync();
  } catch (const std::exception& error) {
    if (IsAlive()) Log::Error("❌ Error during level initialization: {}", error.what());
  }
  // A player who left ended the start at its next use of the scene they left: nothing failed, and the panel is gone.
  if (IsAlive() && !isLevelStarted_) ShowLoadingFailed();
}

Task<bool> ScrewHandler::LoadBuiltInLevelAsync() {
  const int level = levelBeingPlayed;
  Trace("[ScrewHandler] Loading Level {} from local lists.", level);
  // Levels count from 1 and the list from 0, so level 1 reads entry 0. The model list is checked
  // separately below, as its length may differ.
  if (level < 1 || level > std::ssize(all10LevelText))
    co_return Abort("❌ Level {} text asset is out of bounds for all10LevelText list. Aborting.", level);
  const std::optional<std::string> record = ReadFile(all10LevelText[level - 1]);
  if (!record) co_return Abort("❌ Failed to load JSON asset for Level {} from the list.", level);
  Trace("[ScrewHandler] JSON asset '{}' loaded successfully from list.", all10LevelText[level - 1].stem().string());
  // The record comes before the model, because PlaceModelAsync checks the model's screws against
  // currentLevel.
  co_await ParseRecordAsync(*record);
  if (level > std::ssize(all10LevelModels))
    co_return Abort("❌ The model of Level {} is out of bounds for the model list.", level);
  gameUIHandlerRef->SetPreviewIcons();
  const std::optional<std::string> model = ReadFile(all10LevelModels[level - 1]);
  if (!model) co_return Abort("❌ The model of Level {} is missing from the list.", level);
  const bool winnable = co_await PlaceModelAsync(*model);
  co_return winnable;
}

// The text is taken by value because a task keeps its own copy of such a parameter over its waits;
// a reference could outlive the caller's string.
Task<> ScrewHandler::ParseRecordAsync(std::string recordText) {
  currentLevel = co_await ParseLevelDataAsync(recordText);
  co_await Wait::NextFrame();
}

Task<bool> ScrewHandler::PlaceModelAsync(std::string modelText) {
  const ModelBlueprint blueprint = co_await ParseModelAsync(modelText);
  Object& parent = *middleModelSpawnParent;
  const Ref<Object> model = Instantiate(modelTemplateFor(blueprint, ScrewAxis()), &parent, Vec3(0));
  // This fills allCurrentBlockScrews, so it has to finish before the screws are counted below.
  co_await InitializeModelRoutineAsync(model);
  // A level that cannot be won would trap the player in it, so it is refused before its boxes come.
  const std::vector<std::string> faults = WinFaults(currentLevel, static_cast<int>(allCurrentBlockScrews.size()));
  for (const std::string& fault : faults) Log::Error("❌ Level {} cannot be won: {}.", levelBeingPlayed, fault);
  co_return faults.empty();
}

void ScrewHandler::OnModelReady() {
  // Ends the loading bar's loop, which then jumps to 100%, and keeps the Home button from being
  // offered.
  isLevelReady_ = true;
  // The first level sets each of the four hint stocks to 3, whatever they held, so that the
  // lessons have hints to spend.
  if (PlayerData::CurrentLevel.Get() == 1) {
    for (const HintType hint :
         {HintType::AddHoleHint, HintType::MagnetHint, HintType::AddBucketHint, HintType::HammerHint})
      PlayerData::StockOf(hint)->Set(3);
    // The lessons point at the model's centre where it is drawn, which the stage's framing moves off the middle.
    const Vec2 centre =
        blockRotationControllerRef->ModelCamera()->WorldToScreen(middleModelHandlerRef->object().Position());
    gameUIHandlerRef->StartTutorial(_camera->ScreenToWorld(centre));
  } else {
    blockRotationControllerRef->ignoreUIClick = blockRotationControllerRef->ableToRotate = true;
  }
  // The panel can start closing now, because CloseLoadingPanel itself waits for isLevelStarted_
  // before it fades.
  StartRoutine(CloseLoadingPanel());
}

// A frame passes between the heavy steps, so that none carries two of them.
Task<> ScrewHandler::FinishStartAsync() {
  co_await Wait::NextFrame();
  totalScrews = currentLevel.totalScrews;
  screwCountText->SetText(fmt::format("0/{}", totalScrews));
  // The boxes come before the colours are matched: MatchCentreScrewToABox asks which colours have
  // an open box, and it needs screws that are already painted.
  bucketHandlerRef->SpawnBuckets(currentLevel.boxPairs);
  co_await Wait::NextFrame();
  co_await InitializeScrewColorsAsync();
  co_await Wait::NextFrame();
  if (PlayerData::CurrentLevel.Get() == 1) MatchCentreScrewToABox();
  allMagnetScrewsParent->SetPosition(_camera->ViewportToWorld(kParkingViewportPoint, 10));
  // This comes last because it opens OnUpdate to input and lets the loading panel fade. Set
  // earlier, it would allow taps on screws that have no colour yet.
  isLevelStarted_ = true;
}

}  // namespace Boltrix3D
