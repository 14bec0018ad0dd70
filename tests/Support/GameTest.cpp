/*
 * Manages the driver's life for the tests and takes the game to a chosen scene. Launch ends the
 * run before and creates a driver, EnterScene starts the game and loads the scene, and the level
 * helpers store the level number between these two steps, so that the scene finds it when it
 * loads.
 */
#include "Support/GameTest.h"

#include "Ads/AdsManager.h"
#include "Ads/House/HouseAdStage.h"
#include "Core/ActionManager.h"
#include "Core/PlayerData.h"
#include "Core/SceneNames.h"
#include "Engine/Runtime/Errors.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Block/BlockRotationController.h"
#include "Game/Screw/ScrewHandler.h"

namespace Boltrix3D {

Driver& GameTest::Launch(const DriverOptions& options) {
  // Checks the errors of the old run before emplace destroys it. The qualified call keeps an
  // override in a derived fixture from running in mid-test.
  GameTest::TearDown();
  return driver_.emplace(options);
}

bool GameTest::SeeAdThrough() {
  const auto adIsUp = [] { return HouseAdStage::Instance->ShownCard() != nullptr; };
  // The ad has one second to appear and then five to go; if it never appears, the second wait is
  // skipped.
  return driver().WaitUntil(adIsUp, 1) && driver().WaitUntil([&] { return !adIsUp(); }, 5);
}

void GameTest::StartLevel(int level, const DriverOptions& options) {
  Launch(options);
  EnterLevel(level);
}

void GameTest::EnterLevel(int level) {
  // Launches an engine if there is none, which must happen before player data is written.
  driver();
  PlayerData::CurrentLevel.Set(level);
  EnterScene(SceneName::kGame);
  if (level != 1) return;
  // The tutorial starts from the language pop-up's save button, so without the pop-up it never does.
  ActionManager::DisableGamePanelAction.Raise(GamePanels::LanguageLocalizationPanel);
  BlockRotationController& rotation = *ScrewHandler::Instance->blockRotationControllerRef;
  rotation.ignoreUIClick = rotation.ableToRotate = true;
}

void GameTest::EnterScene(const std::string& scene) {
  Driver& game = driver();
  game.Start();
  game.WaitUntil([] { return AdsManager::instance->isFirebaseProcessDone; });
  // A scene that is already active is not loaded a second time.
  if (Scenes::ActiveName() != scene) Scenes::Load(scene);
  game.Until(scene);
}

void GameTest::TearDown() {
  // Nothing to do before the first launch, since Launch comes through here too.
  if (!driver_) return;
  EXPECT_THAT(Errors::Escaped(), testing::IsEmpty());
  driver_.reset();
}

}  // namespace Boltrix3D
