/*
 * Checks when daily reminders are scheduled and how the permission to show them is asked for.
 * Phone plays both the Android bridge and the reminder service: it counts calls, records fire
 * times and holds each permission dialog open until the test answers it. Install must come first
 * in a test, as it makes the phone, opens the stage, sets the clock and starts a scene with the
 * manager. NewScene then replaces that scene to show what survives a change.
 */
#include "Ads/AdsManager.h"
#include "Engine/Assets/Files.h"
#include "Engine/Runtime/Host.h"
#include "Game/Services/DailyNotificationManager.h"
#include "Platform/AndroidBridge.h"
#include "Platform/PreferenceStore.h"
#include "Platform/Reminders.h"
#include "Support/StageTest.h"

namespace Boltrix3D {

namespace {

using namespace std::chrono;
using namespace testing;

struct Phone : AndroidBridge, Reminders {
  int apiLevel = 33;
  bool permitted = false;
  std::vector<std::function<void(PermissionAnswer)>> dialogs;
  int channels = 0, cancellations = 0;
  std::vector<local_seconds> fireTimes;

  int ApiLevel() const override { return apiLevel; }
  bool HasPermission(std::string_view) const override { return permitted; }
  void RequestPermission(std::string_view, std::function<void(PermissionAnswer)> answered) override {
    dialogs.push_back(answered);
  }
  void Send(const SendIntent&) override {}
  void RegisterChannel(const ReminderChannel&) override { ++channels; }
  void Schedule(const Reminder& reminder) override {
    EXPECT_EQ(reminder.repeatInterval, 24h);
    fireTimes.push_back(reminder.fireTime);
  }
  void CancelAll() override { ++cancellations; }
};

class ReminderTest : public StageTest {
 protected:
  // The usual set-up is left out because Install opens the stage itself, and the phone must exist
  // before the services are pointed at it.
  void SetUp() override {}
  void AdjustServices(Services& services) override {
    services.android = phone;
    services.reminders = phone;
  }
  // A new installation on a new phone, in its first level.
  void Install(seconds timeOfDay = 12h) {
    // A new phone for each installation starts the counters at zero, so cases in a loop do not add
    // up.
    phone = std::make_shared<Phone>();
    OpenStage();
    driver().calendar().Set(kToday + timeOfDay);
    // Only its flag is of use here, not its start-up.
    World::Build([] {
      auto& ads = Object::Create("Ads").Add<AdsManager>();
      ads._defaultAdsData = ReadPackaged("settings/DefaultConfig.json");
      ads.SetEnabled(false);
    });
    NewScene();
  }
  static void Request() { DailyNotificationManager::Instance->RequestNotification(); }
  static bool IsResolved() { return Host::Preferences().HasKey("NotificationPermissionResolved"); }
  static bool HoldsAppOpenAds() { return AdsManager::instance->isShowingFullScreenAd; }
  void NewScene() {
    World::Get().Clear(false);
    Object::Create("Reminders").Add<DailyNotificationManager>();
    driver().Step();
  }

  static constexpr local_days kToday{2027y / 12 / 31};
  std::shared_ptr<Phone> phone;
};

TEST_F(ReminderTest, RemindersAreSetOnceForTheNextNineOClocks) {
  // Hours count from midnight of kToday, so 33h is nine in the morning of the next day and 45h
  // nine in the evening. At 10h the morning has passed and moves to 33h, while the evening stays
  // at 21h. As kToday is the last of December, the next day also crosses into a new year.
  for (const auto& [now, morning, evening] : {std::tuple(8h, 9h, 21h), {10h, 33h, 21h}, {22h, 33h, 45h}}) {
    Install(now);
    // Install has already run one manager; this second one must add no reminder, channel or
    // cancellation.
    NewScene();
    EXPECT_THAT(phone->fireTimes, ElementsAre(kToday + morning, kToday + evening));
    EXPECT_EQ(phone->cancellations, 1);
    EXPECT_EQ(phone->channels, 2);
  }
}

TEST_F(ReminderTest, NoDialogIsShownWhereNoneIsNeeded) {
  Install();
  // Android asks for permission to notify from API level 33 on. Below that nothing is recorded as
  // resolved, so the question stays open for a later system update.
  phone->apiLevel = 32;
  Request();
  EXPECT_FALSE(IsResolved());
  phone->apiLevel = 33;
  phone->permitted = true;
  Request();
  EXPECT_TRUE(IsResolved());
  EXPECT_THAT(phone->dialogs, IsEmpty());
  EXPECT_FALSE(HoldsAppOpenAds());
}

TEST_F(ReminderTest, AnyAnswerIsFinalEvenAfterTheSceneWasLeft) {
  using enum PermissionAnswer;
  for (const auto& [answer, leaveFirst] : {std::pair(Granted, false), {Denied, false}, {DeniedAndDontAskAgain, true}}) {
    Install();
    Request();
    Request();
    // The manager that asked is gone in this case, yet the answer must still be stored and the
    // hold on ads released.
    if (leaveFirst) NewScene();
    EXPECT_FALSE(IsResolved());
    phone->dialogs.at(0)(answer);
    EXPECT_TRUE(IsResolved());
    EXPECT_TRUE(HoldsAppOpenAds());
    // App-open ads stay held back for a while after the answer, and the hold must be over within
    // 2.1 seconds.
    driver().Wait(2.1);
    EXPECT_FALSE(HoldsAppOpenAds());
    // Neither this request nor the second one above may open another dialog.
    Request();
    EXPECT_THAT(phone->dialogs, SizeIs(1));
  }
}

}  // namespace

}  // namespace Boltrix3D
