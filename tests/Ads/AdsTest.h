/*
 * Gives the ad tests a common way to enter a quiet scene, ask for a reward and leave the app,
 * together with checks for the two states an ad moves the game between: running, with time and
 * sound on and no overlay, and held, with both stopped.
 */
#pragma once

#include "Ads/AdmobAdsHandler.h"
#include "Ads/AdsManager.h"
#include "Core/SceneNames.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scenes.h"
#include "Support/GameTest.h"

namespace Boltrix3D {

class AdsTest : public GameTest {
 protected:
  static AdsManager& Service() { return *AdsManager::instance; }
  static bool NoticeShows() { return Service().noAdsAvailable->IsActive(); }

  // A scene that asks for no ads of its own, under the menu's name and so with its identifiers.
  void EnterQuietScene() {
    driver().Start();
    Scenes::Register(SceneName::kMenu, [] {});
    driver().Until(SceneName::kMenu);
  }

  void RequestReward() {
    Service().ShowRewardedAd([this] { ++rewards_; });
  }

  void LeaveAndReturn() {
    driver().Send({WindowEvent::Type::Background});
    driver().Send({WindowEvent::Type::Foreground});
  }

  static void ExpectGameRuns() {
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Host::IsAudioPaused());
    EXPECT_FALSE(Service().adsLoading->IsActive());
    EXPECT_FALSE(Service()._adMobAdsHandler->IsShowingAd());
  }

  static void ExpectGameHeld() {
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Host::IsAudioPaused());
  }

  // Goes up with each reward and is not reset here, so several requests give a running total.
  int rewards_ = 0;
};

}  // namespace Boltrix3D
