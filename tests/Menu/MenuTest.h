#pragma once

#include "Core/PlayerData.h"
#include "Core/SceneNames.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Scene/World.h"
#include "Menu/Core/MenuUIHandler.h"
#include "Platform/PreferenceStore.h"
#include "Support/GameTest.h"
#include "Support/TemporaryFolder.h"

namespace Boltrix3D {

// Plays in the menu, on one saved game that outlasts restarts.
class MenuTest : public GameTest {
 protected:
  using Moment = std::chrono::local_seconds;
  static constexpr int kEverythingOpen = 21;

  static constexpr Moment At(int year, unsigned month, unsigned day, int hour = 12, int minute = 0) {
    return std::chrono::local_days(std::chrono::year(year) / month / day) + std::chrono::hours(hour) +
           std::chrono::minutes(minute);
  }

  void SetUp() override {
    Restart();
    PlayerData::CurrentLevel.Set(kEverythingOpen);
  }
  // Quits and launches again, without starting.
  void Restart(PixelSize size = {540, 960}) {
    Launch({.dataFolder = folder.Path(),
            .size = size,
            .framesPerSecond = 30,
            .adjustServices = [this](Services& services) { AdjustServices(services); }});
  }
  virtual void AdjustServices(Services&) {}

  void EnterMenu() {
    EnterScene(SceneName::kMenu);
    driver().Wait(0.6);
  }
  void RestartInMenuAt(Moment now) {
    Restart();
    driver().calendar().Set(now);
    EnterMenu();
  }
  // Each waits for what it sets off.
  void Press(std::string_view button) {
    driver().Press(button);
    driver().Wait(0.6);
  }
  void WatchAd(std::string_view button) {
    driver().Press(button);
    driver().Wait(2.5);
  }
  void Type(std::string text) { driver().Send({.type = WindowEvent::Type::Text, .text = std::move(text)}); }

  template <class T>
  static T& Find() {
    return *Ref(World::Root().GetInChildren<T>());
  }
  static MenuUIHandler& Hub() { return Find<MenuUIHandler>(); }
  static PreferenceStore& Store() { return Host::Preferences(); }
  static int Coins() { return PlayerData::CurrentPlayerCoins.Get(); }
  static int Hints() {
    return PlayerData::CurrentAddHoleHints.Get() + PlayerData::CurrentMagnetHints.Get() +
           PlayerData::CurrentHammerHints.Get() + PlayerData::CurrentAddBucketHints.Get();
  }

  TemporaryFolder folder;
};

}  // namespace Boltrix3D
