/*
 * Schedules two repeating reminders and, separately, asks for Android's notification permission.
 * Each start registers the channel, but the scheduling runs only until a preference marks it as
 * done. It does not wait for the permission, which has a preference of its own.
 */
#include "Game/Services/DailyNotificationManager.h"

#include "Ads/AdsManager.h"
#include "Core/Preference.h"
#include "Engine/Runtime/Host.h"
#include "Platform/AndroidBridge.h"
#include "Platform/Calendar.h"
#include "Platform/Log.h"
#include "Platform/Reminders.h"

namespace Boltrix3D {

namespace {

using namespace std::chrono_literals;

constexpr const char* ChannelId = "daily_reminder";
constexpr IntPreference PermissionResolvedKey{"NotificationPermissionResolved"};
constexpr IntPreference kRemindersScheduled{"DailyNotificationSet"};
constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
// Android 13, API level 33, made notifications a runtime permission.
constexpr int kFirstApiLevelThatAsks = 33;

void ScheduleDaily(int id, std::chrono::hours timeOfDay, std::string title, std::string text) {
  const std::chrono::local_seconds now = Host::services().calendar->Now();
  // Midnight of the current local day plus the wanted hour. At 10:00 the 9h reminder has passed
  // and first fires tomorrow, while the 21h one still fires today.
  const std::chrono::local_seconds today = std::chrono::floor<std::chrono::days>(now) + timeOfDay;
  Host::services().reminders->Schedule({.id = id,
                                        .channelId = ChannelId,
                                        .title = std::move(title),
                                        .text = std::move(text),
                                        .largeIcon = "icon_large",
                                        .fireTime = now > today ? today + 24h : today,
                                        .repeatInterval = 24h});
}

void Remember(const IntPreference& step) {
  step.Set(1);
  FlushPreferences();
}

}  // namespace

void DailyNotificationManager::OnStart() {
  Reminders& reminders = *Host::services().reminders;
  reminders.RegisterChannel(
      {ChannelId, "Daily Reminders", "Daily game reminders and rewards", ReminderChannel::Importance::High});
  // Once this is set, changed texts or times do not reach the device unless the key changes too.
  if (kRemindersScheduled.Get() != 0) return;
  reminders.CancelAll();
  ScheduleDaily(1, 9h, "Your Daily Reward is Here 🎁",
                "Don't break your streak! Log in now to collect your daily bonus. ✨");
  ScheduleDaily(2, 21h, "Your Next Challenge Awaits 🏆", "A tricky puzzle is waiting for you. Can you unscrew it? ✨🔩");
  // Stored last, so a start that is cut short schedules again from a cleared list next time.
  Remember(kRemindersScheduled);
}

void DailyNotificationManager::RequestNotification() {
  AndroidBridge& android = *Host::services().android;
  // Older systems leave nothing stored, so the question can still be asked after an upgrade to
  // level 33.
  if (PermissionResolvedKey.IsOn() || isRequestingPermission || android.ApiLevel() < kFirstApiLevelThatAsks) return;
  if (android.HasPermission(kPermission)) return Remember(PermissionResolvedKey);

  isRequestingPermission = true;
  // Coming back from the system's dialog must not bring up an app-open ad.
  if (AdsManager::instance) AdsManager::instance->isShowingFullScreenAd = true;
  android.RequestPermission(kPermission, [self = Ref(this)](PermissionAnswer answer) {
    // A denial settles the matter as much as a grant. It is stored before `self` is tested,
    // because the answer counts even if this component is gone.
    Remember(PermissionResolvedKey);
    Log::Info("Permisson {}", answer == PermissionAnswer::Granted ? "Granted" : "Denied");
    if (self) self->isRequestingPermission = false;
    if (!AdsManager::instance) return;
    // The dialog can outlast the scene that asked.
    Component& runner = self ? static_cast<Component&>(*self) : *AdsManager::instance;
    // Undoes the full-screen flag set before the request, so every answer must get here while
    // there is an ads manager.
    runner.StartRoutine(AdsManager::instance->ResetFullscreenFlagAfterDelay());
  });
}

}  // namespace Boltrix3D
