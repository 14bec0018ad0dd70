#pragma once

#include <filesystem>
#include <memory>

#include "Platform/AppSettings.h"

namespace Boltrix3D {

class AdSdk;
class Analytics;
class AndroidBridge;
class AudioOutput;
class Calendar;
class CrashReports;
class Device;
class Haptics;
class HttpClient;
class LinkOpener;
class PreferenceStore;
class Reachability;
class Reminders;
class RemoteConfig;
class SocialSdk;
class StoreReview;
class Window;

// Everything that the game asks of the world outside. Any member can be swapped for another form, and a background
// job keeps the service it uses alive by copying its pointer.
struct Services {
  AppSettings settings;
  std::filesystem::path dataFolder;      // the player's own, writable
  std::filesystem::path packagedFolder;  // what ships with the game, read-only

  std::shared_ptr<Window> window;
  std::shared_ptr<AudioOutput> audio;
  std::shared_ptr<Haptics> haptics;
  std::shared_ptr<PreferenceStore> preferences;
  std::shared_ptr<Calendar> calendar;

  std::shared_ptr<HttpClient> http;
  std::shared_ptr<RemoteConfig> remoteConfig;
  std::shared_ptr<Reachability> reachability;
  std::shared_ptr<Analytics> analytics;
  std::shared_ptr<CrashReports> crashReports;
  std::shared_ptr<LinkOpener> links;
  std::shared_ptr<AndroidBridge> android;
  std::shared_ptr<Reminders> reminders;
  std::shared_ptr<StoreReview> review;
  std::shared_ptr<SocialSdk> social;
  std::shared_ptr<Device> device;
  std::shared_ptr<AdSdk> ads;
};

}  // namespace Boltrix3D
