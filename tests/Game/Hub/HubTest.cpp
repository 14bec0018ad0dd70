/*
 * Steers a launched game through its driver and gives the hub tests their shared steps. Play
 * launches, picks how ads behave, enters a level and stores its number; the other steps act on the
 * scene it leaves. FillHoles and Lose tap screws through the puzzle fixture, while
 * ExpectEveryScrewInOnePlace compares the screw lists with the board that a player sees.
 */
#include "Game/Hub/HubTest.h"

#include "Engine/Physics/Queries.h"
#include "Engine/Runtime/Screen.h"
#include "Engine/UI/HitArea.h"
#include "Game/Bucket/BucketHandler.h"
#include "Game/Screw/ScrewTarget.h"
#include "Game/UI/GameUIHandler.h"

namespace Boltrix3D {

void HubTest::Play(int level, Ads ads, const DriverOptions& options) {
  Launch(options);
  if (ads == Ads::Skipped) driver().SetAudience(Audience::ClosesEarly);
  if (ads == Ads::Off) driver().Configure(R"({"admobAdsConfig": {"ad_showAdStatus": 0}})");
  // Entering comes before the store below, so Play(14) enters with 8 while the stored level ends
  // as 14. The hints are checked again after that change.
  EnterLevel(level > 10 ? 8 : level);
  driver().reachability().online = ads != Ads::Offline;
  PlayerData::CurrentLevel.Set(level);
  GameUIHandler::instance->CheckHintAvailalibility();
}

void HubTest::Press(std::string_view button) {
  driver().WaitUntil([&] { return CanPress(button); }, 10);
  // Until its panel has come to rest.
  driver().Wait(0.45);
  driver().Press(button);
}

void HubTest::Mash(std::string_view button, int times) {
  driver().Wait(0.6);
  const std::vector<ButtonSighting> buttons = PressableButtons();
  const auto found = std::ranges::find(buttons, button, &ButtonSighting::name);
  ASSERT_NE(found, buttons.end()) << button;
  // The centre is sighted once, so later taps land there even when the first has disabled or
  // hidden the button.
  for (int i = 0; i < times; ++i) driver().Tap(found->centre);
}

void HubTest::SitThroughAd() {
  driver().Wait(0.2);
  driver().WaitUntil(SceneTakesInput);
  driver().Wait(1);
}

void HubTest::FillHoles(int count) {
  for (int i = 0; i < count; ++i) TapScrewAs(kUnwanted);
  driver().Wait(0.8);
}

void HubTest::Lose() {
  FillHoles(Board().holes - Board().takenHoles);
  ASSERT_EQ(Board().status, GameStatus::Lose);
}

Object* HubTest::PartAt(Vec2 point) {
  Object* hit = PickObject(Screen::FromWindow(point));
  return hit && hit->Get<ScrewTarget>() && !HitArea::At(Screen::FromWindow(point)) ? hit : nullptr;
}

Vec2 HubTest::PointOnPart(Object* except) {
  for (float y = 0.45f; y < 0.8f; y += 0.02f)
    for (float x = 0.2f; x < 0.8f; x += 0.03f)
      if (const Vec2 point = Screen::ToWindow(Screen::Size() * Vec2(x, 1 - y));
          PartAt(point) && PartAt(point) != except)
        return point;
  throw std::runtime_error("no part is in sight");
}

void HubTest::ExpectEveryScrewInOnePlace() {
  ScrewHandler& level = Level();
  level.RefreshList();
  for (const Ref<Screw>& screw : level.allCurrentBlockScrews) {
    // Adds up the waiting row, the magnet's list, a part as parent and the boxes: 0 means a lost
    // screw, 2 a screw listed twice.
    auto places = std::ranges::count(level.allWaitingAreaScrews, screw) +
                  std::ranges::count(level.allMagnetHintScrews, screw) +
                  (screw->object().GetInParents<ScrewTarget>() != nullptr);
    for (const Ref<Bucket>& box : level.bucketHandlerRef->currentActiveBuckets)
      places += std::ranges::count(box->allConnectedScrews, screw);
    EXPECT_EQ(places, 1) << screw->object().name;
  }
  EXPECT_EQ(Board().takenHoles, std::ssize(level.allWaitingAreaScrews));
}

}  // namespace Boltrix3D
