// Monkey: where it starts from, and the run.

#include "driver/Monkey.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Core/PlayerData.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Runtime/ScopeExit.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Platform/Log.h"
#include "driver/InterfaceProbe.h"
#include "driver/Solver.h"

namespace Boltrix3D {

namespace {

// Ends a solver's turn from inside AfterFrame. It does not derive from std::exception, so a
// handler for those cannot swallow it on the way to SolveForAWhile.
struct Bored {};

}  // namespace

Monkey::FramesByScene Monkey::Play(int frames) {
  if (Scenes::ActiveName().empty()) {
    // The save and the configuration have to be in place before the game starts.
    InventSave();
    InventConfiguration();
    driver_.Start();
  }
  framesLeft_ = frames;
  // Frames are counted in this hook, not in the loop, because one move can take many. The loop
  // looks only between moves, so a run may go past its number.
  driver_.afterStep = [this] { AfterFrame(); };
  // The hook holds this object, so it is removed even when an invariant throws.
  const ScopeExit letGo([this] { driver_.afterStep = {}; });
  while (framesLeft_ > 0 && !Host::IsQuitting()) Move();
  return played_;
}

void Monkey::InventSave() {
  if (OneIn(8)) return;  // a new player
  const int level =
      OneOf<int>({Between(2, 4), Between(2, 10), Between(1, 19) * 5, Between(1, 19) * 5, Between(11, 120)});
  PlayerData::CurrentLevel.Set(level);
  // Level 50 gives story level 8, 9 or 10; level 3 would give -1 or -2 at times, and is held at 0.
  PlayerData::CurrentStoryLevel.Set(std::max(level / 5 - OneOf<int>({0, 1, 1, 1, 2}), 0));
  for (const IntPreference& coins : {PlayerData::CurrentPlayerCoins, PlayerData::PiggyBankCoins})
    coins.Set(OneOf<int>({0, Between(0, 400), Between(400, 5000), std::numeric_limits<int>::max()}));
  for (const IntPreference& hints : {PlayerData::CurrentAddHoleHints, PlayerData::CurrentMagnetHints,
                                     PlayerData::CurrentAddBucketHints, PlayerData::CurrentHammerHints})
    hints.Set(OneOf<int>({0, 1, 3, 50}));
  PlayerData::IsReviewPopupOpened.Set(OneIn(2));
  PlayerData::CurrentEndlessTreasureIndex.Set(Between(0, 60));
  PlayerData::SelectedLanguageCode.Set(OneOf<std::string>({"en", "de", "es", "fr", "it", "pt", "xx"}));
}

void Monkey::InventConfiguration() {
  const auto flag = [this](int oneIn) { return static_cast<int>(OneIn(oneIn)); };
  nlohmann::json patch;
  patch["app_needInternet"] = flag(12);
  // Reversed, so it is on five times out of six.
  patch["admobAdsConfig"]["ad_showAdStatus"] = 1 - flag(6);
  for (const char* key : {"app_SkipMenuScene", "app_SkipSplashScreen", "app_ImmersiveShowStatus"})
    patch["extra"][key] = flag(4);
  for (const char* key :
       {"ad_showAdStatus", "app_splashAd", "app_EnableBanner", "app_EnableInter", "app_EnableAppOpen"})
    patch["splashAdsSetting"][key] = flag(2);
  driver_.Configure(patch.dump());
  driver_.reachability().online = !OneIn(8);
}

void Monkey::AfterFrame() {
  --framesLeft_;
  ++played_[Scenes::ActiveName()];
  invariants_.Check();
  // Pixels are slow without a graphics card, and most of what can go wrong in drawing goes wrong in the list.
  if (framesToDraw_ > 0 || OneIn(8)) driver_.application().BuildDrawList();
  if (framesToDraw_ > 0) {
    --framesToDraw_;
    driver_.application().DrawOffScreen();
  }
  // The second test stops a solver that outlasts the run: with 50 frames left, it ends after the
  // 51st.
  if (solverFramesLeft_ && (--*solverFramesLeft_ < 0 || framesLeft_ < 0)) throw Bored();
}

void Monkey::SolveForAWhile() {
  if (!CanPress("OnClick_PauseBtn") && !CanPress("TutorialCircle")) return;
  solverFramesLeft_ = Between(300, 3000);
  try {
    Solve(driver_);
  } catch (const BrokenInvariant&) {
    // BrokenInvariant is itself a std::exception, so it must be caught first, or it would be
    // logged as a solver giving up.
    throw;
  } catch (const std::exception& error) {
    // An ad or a panel can come between the solver and the level.
    Log::Info("The monkey's solver gave up: {}", error.what());
  } catch (Bored) {
  }
  // Must be cleared before the next move, or AfterFrame would throw Bored where nothing catches
  // it.
  solverFramesLeft_.reset();
  // The solver may have been cut off in the middle of a drag, with its finger still down.
  driver_.Send({WindowEvent::Type::TouchUp});
}

}  // namespace Boltrix3D
