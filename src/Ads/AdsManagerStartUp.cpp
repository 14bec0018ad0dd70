/*
 * Runs the start-up in order: packaged configuration, network check, reporting, remote
 * configuration, consent and ad SDK, then the game. The waits on services are limited, and a
 * failed step falls back to the packaged configuration or goes on without its service, so that the
 * game can load regardless. The order matters because the fetched record decides whether the SDK
 * starts, and the SDK must be up before the start-up scene's identifiers are handed over.
 */
#include "Ads/AdmobAdsHandler.h"
#include "Ads/AdsManager.h"
#include "Ads/GameStarter.h"
#include "Engine/Async/Jobs.h"
#include "Engine/Runtime/Errors.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Runtime/Screen.h"
#include "Engine/Scene/World.h"
#include "Platform/Analytics.h"
#include "Platform/CrashReports.h"
#include "Platform/Device.h"
#include "Platform/RemoteConfig.h"

namespace Boltrix3D {

namespace {

// The limits add up: 2.5 for the check, 2.5 for the fetch and 2 for the SDK let these waits delay
// the game by 7, besides the time for parsing.
constexpr float kServiceTimeout = 2.5f, kAdSdkTimeout = 2;

// Asks the configuration service on another thread. An answer that comes too late counts as no.
Task<bool> AskService(bool (RemoteConfig::*question)()) {
  // Nothing here cancels a job that loses the race; its answer simply goes unread.
  const Task<bool> answer =
      Jobs::Run([service = Host::services().remoteConfig, question] { return (*service.*question)(); });
  const Task<bool> race = FinishesWithin(answer, kServiceTimeout);
  const bool inTime = co_await race;
  if (!inTime) co_return false;
  const bool yes = co_await answer;
  co_return yes;
}

Task<FirebaseJsonData> ParseInBackground(std::string text) {
  return Jobs::Run([text = std::move(text)] { return FirebaseJsonData::Parse(text); });
}

std::string DescribeDevice() {
  const Services& services = Host::services();
  const DeviceInfo device = services.device->Describe();
  const PixelSize screen = Screen::WindowSize();
  return fmt::format(
      "Model: {}, RAM: {}MB, GPU: {} ({}MB), CPU: {} ({} cores), OS: {}, Screen: {}x{}@{}dpi, AppVer: {}", device.model,
      device.memoryMb, device.graphicsDevice, device.graphicsMemoryMb, device.processor, device.processorCount,
      device.operatingSystem, screen.width, screen.height, services.window->DotsPerInch(), services.settings.version);
}

void StartReporting() {
  Host::services().analytics->SetCollectionEnabled(true);
  const std::shared_ptr<CrashReports> reports = Host::services().crashReports;
  reports->SetCollectionEnabled(true);
  reports->SetCustomKey("device_info", DescribeDevice());
  // The listener shares ownership of the reports, so they live for as long as it is set.
  Errors::SetListener([reports](const std::string& message) { reports->RecordNonFatal(message); });
}

}  // namespace

Task<> AdsManager::StartUp() {
  // Fills the configuration before the first wait, so that a request made during the start-up
  // already finds a record.
  FetchDefaultData();
  const Task<> services = InitializeFirebaseAndFetchRemoteConfig();
  co_await services;
  isFirebaseProcessDone = true;
  if (!gameStarter) gameStarter = World::Root().GetInChildren<GameStarter>();
  if (gameStarter) {
    gameStarter->LoadGame();
  } else {
    DebugLogger::LogError("GameStarter reference not found in scene!");
  }
  // Started last, because the watch ends at once if app_needInternet is 0, and only now is that
  // value final.
  StartRoutine(CheckNetworkRoutine());
}

void AdsManager::FetchDefaultData() {
  _firebaseJsonData = FirebaseJsonData::Parse(_defaultAdsData);
  DebugLogger::Log("Default ADS data loaded. {}", _defaultAdsData);
}

Task<> AdsManager::InitializeFirebaseAndFetchRemoteConfig() {
  if (IsNetworkOff()) {
    DebugLogger::Log("Network is offline. Using default ADS config.");
    co_return FetchDefaultData();
  }
  try {
    const Task<bool> check = AskService(&RemoteConfig::CheckDependencies);
    const bool usable = co_await check;
    if (!usable) {
      FetchDefaultData();
      co_return DebugLogger::Log("Dependencies not resolved, or their check timed out. Using default ADS config.");
    }
    StartReporting();
    // A failed fetch does not end the start-up: FetchRemoteConfig puts back the packaged record,
    // which then decides about ads.
    const Task<> fetch = FetchRemoteConfig();
    co_await fetch;
    if (_firebaseJsonData.admobAdsConfig.ad_showAdStatus == 1) {
      // Only starts the consent request; the answer comes later through the adapter's queue and is
      // not waited for.
      InitializeAdMobConsent();
      // An SDK that takes longer is not given up: OnSdkInitialized can still run later and allow
      // ads. OnSceneChanged below then skips the start-up scene, and identifiers arrive with the
      // next scene that has an entry.
      const Task<bool> sdkStart = FinishesWithin(InitializeAdsSdkAsync(), kAdSdkTimeout);
      co_await sdkStart;
    }
    OnSceneChanged(kStartUpScene);
  } catch (const std::exception& error) {
    FetchDefaultData();
    DebugLogger::Log("Error while starting the services: {}", error.what());
  }
}

Task<> AdsManager::FetchRemoteConfig() {
  try {
    const Task<bool> fetch = AskService(&RemoteConfig::Fetch);
    const bool fetched = co_await fetch;
    if (!fetched) {
      DebugLogger::LogWarning("RemoteConfig fetch timed out or failed. Using default ADS config.");
      co_return FetchDefaultData();
    }
    RemoteConfig& service = *Host::services().remoteConfig;
    service.Activate();
    const std::string text = service.GetString(kRemoteParameter);
    if (text.empty()) co_return FetchDefaultData();
    DebugLogger::Log("Config Loaded Data: {}", text);
    const Task<FirebaseJsonData> parse = ParseInBackground(text);
    // Parsed into a local first, so that the record in force is replaced only by a complete one.
    FirebaseJsonData record = co_await parse;
    _firebaseJsonData = std::move(record);
  } catch (const std::exception& error) {
    FetchDefaultData();
    DebugLogger::Log("Error parsing Remote Config ADS data: {}", error.what());
  }
}

Task<> AdsManager::InitializeAdsSdkAsync() {
  const Task<> start = _adMobAdsHandler->InitializeAsync();
  co_await start;
  DebugLogger::Log("Ad SDK initialization finished.");
}

void AdsManager::InitializeAdMobConsent() {
  // Caught here, because the handler in InitializeFirebaseAndFetchRemoteConfig would replace the
  // fetched configuration with the packaged one and skip the SDK.
  try {
    Host::services().ads->UpdateConsentInfo(
        _adMobAdsHandler->mainThreadActions->Relay([this](const std::string& error) { OnConsentInfoUpdated(error); }));
  } catch (const std::exception& error) {
    Log::Error("The consent request failed: {}", error.what());
  }
}

void AdsManager::OnConsentInfoUpdated(const std::string& error) {
  if (!error.empty()) return DebugLogger::LogError("Consent Error: {}", error);
  AdSdk& sdk = *Host::services().ads;
  const ConsentStatus status = sdk.GetConsentStatus();
  if (status != ConsentStatus::Required && status != ConsentStatus::Unknown)
    return DebugLogger::Log("Consent not required. Status: {}",
                            status == ConsentStatus::Obtained ? "Obtained" : "NotRequired");
  DebugLogger::Log("Loading consent form...");
  // This callback only logs and touches no field, so it is not relayed to the main thread.
  sdk.ShowConsentFormIfRequired([](const std::string& formError) {
    if (!formError.empty()) return DebugLogger::LogError("Consent Form Error: {}", formError);
    DebugLogger::Log("Consent form shown successfully");
  });
}

}  // namespace Boltrix3D
