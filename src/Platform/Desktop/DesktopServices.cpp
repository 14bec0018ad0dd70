#include "Platform/Desktop/DesktopServices.h"

#include <malloc.h>

#include <csignal>

#include "Platform/Desktop/Network/CurlHttpClient.h"
#include "Platform/Desktop/Network/HttpRemoteConfig.h"
#include "Platform/Desktop/Network/InterfaceReachability.h"
#include "Platform/Desktop/Sdl/SdlAudio.h"
#include "Platform/Desktop/Sdl/SdlHaptics.h"
#include "Platform/Desktop/Sdl/SdlWindow.h"
#include "Platform/Desktop/Storage/FilePreferenceStore.h"
#include "Platform/Desktop/Storage/FileReminders.h"
#include "Platform/Desktop/Storage/FileTelemetry.h"
#include "Platform/Desktop/Storage/Folders.h"
#include "Platform/Desktop/System/LinuxDevice.h"
#include "Platform/Desktop/System/PhoneStandIns.h"
#include "Platform/Desktop/System/SystemCalendar.h"
#include "Platform/Desktop/System/SystemLinkOpener.h"
#include "Platform/Log.h"

namespace Boltrix3D {
namespace {

// A folder that cannot be made costs the player the saving, not the game.
std::filesystem::path PrepareDataFolder(const std::filesystem::path& chosen) {
  auto folder = std::filesystem::absolute(chosen.empty() ? UserDataFolder() : chosen);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Log::Warning("The data folder {} cannot be made: {}", folder.native(), error.message());
  return folder;
}

}  // namespace

Services MakeDesktopServices(const DesktopOptions& options) {
  // A write past the limit of `ulimit -f` would end the game with what it had not yet saved. Ignored, the signal leaves
  // a failed write, which the save, the records and the level files treat as a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  // Left to itself, glibc raises this threshold and then keeps the memory of every picture that was decoded.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);

  Services services;
  services.packagedFolder = FindPackagedFolder();
  services.settings = ReadAppSettings(services.packagedFolder);
  services.dataFolder = PrepareDataFolder(options.dataFolder);

  // First, so that a second copy of the game is turned away before it shows a window.
  services.preferences = std::make_shared<FilePreferenceStore>(services.dataFolder);
  services.window = options.headless ? OpenHeadlessWindow(options.windowSize)
                                     : OpenSdlWindow(options.windowSize, services.packagedFolder / "icon.png");
  services.audio = OpenSdlAudio(options.headless);
  services.haptics = MakeSdlHaptics(options.headless);
  services.calendar = std::make_shared<SystemCalendar>();

  services.http = std::make_shared<CurlHttpClient>();
  services.remoteConfig = std::make_shared<HttpRemoteConfig>(services.http, services.settings.remoteConfigAddress);
  services.reachability = std::make_shared<InterfaceReachability>();
  services.analytics = std::make_shared<FileAnalytics>(services.dataFolder);
  services.crashReports = std::make_shared<FileCrashReports>(services.dataFolder);
  services.links = std::make_shared<SystemLinkOpener>(options.headless);
  services.android = std::make_shared<DesktopAndroidBridge>(services.window);
  services.reminders = std::make_shared<FileReminders>(services.dataFolder);
  services.review = std::make_shared<UnavailableStoreReview>();
  services.social = std::make_shared<LoggingSocialSdk>();
  services.device = std::make_shared<LinuxDevice>();
  return services;
}

}  // namespace Boltrix3D
