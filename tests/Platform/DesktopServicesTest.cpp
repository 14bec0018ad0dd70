/*
 * Starts the whole set of desktop services in a temporary folder and checks how they deal with the
 * process around them: SDL's video and audio state, signals, a file size limit, the clipboard and
 * environment variables. Start is called inside the tests and not in a SetUp, because some of them
 * must first change hints, variables or limits that starting has to meet. The services live as
 * long as the returned object, so its scope decides when the data folder is free again.
 */
#include "Platform/Desktop/DesktopServices.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "Platform/Analytics.h"
#include "Platform/AndroidBridge.h"
#include "Platform/AudioOutput.h"
#include "Platform/Calendar.h"
#include "Platform/CrashReports.h"
#include "Platform/Desktop/Sdl/SdlAudio.h"
#include "Platform/Desktop/Storage/Folders.h"
#include "Platform/HttpClient.h"
#include "Platform/LinkOpener.h"
#include "Platform/PreferenceStore.h"
#include "Platform/Url.h"
#include "Support/TemporaryFolder.h"

namespace Boltrix3D {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DesktopServicesTest : public testing::Test {
 protected:
  Services Start(bool headless = true) {
    // On the first call this folder does not exist yet, so starting has to create it.
    return MakeDesktopServices({.dataFolder = folder_ / "new", .headless = headless});
  }

  TemporaryFolder folder_;
};

TEST_F(DesktopServicesTest, HeadlessStartsTheGraphicsDriverOnlyToDraw) {
  const Services services = Start();
  EXPECT_EQ(services.window->DrawableSize(), (PixelSize{540, 960}));
  EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
  // The context appears with the first drawing and not with the window, so a headless run that
  // draws nothing needs no graphics driver.
  services.window->BeginDrawing();
  EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr);
}

TEST_F(DesktopServicesTest, ASecondCopyIsTurnedAwayWhileTheFirstRuns) {
  {
    const Services first = Start();
    EXPECT_THAT([&] { Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  }
  // The first copy was destroyed with its block, which must have given up its claim on the folder.
  EXPECT_NO_THROW(Start());
}

TEST_F(DesktopServicesTest, AMissingDisplayIsNamed) {
  // A video driver left in a hint or a variable could still let SDL start, so both are cleared,
  // and the Wayland name leads to no socket.
  SDL_ResetHints();
  for (const char* variable : {"DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
  setenv("WAYLAND_DISPLAY", "nowhere", 1);
  EXPECT_THAT([&] { Start(false); }, ThrowsMessage<std::runtime_error>(HasSubstr("no display")));
}

TEST_F(DesktopServicesTest, WithoutASoundDeviceTheGameIsSilent) {
  // The override priority beats an environment variable. No SDL driver has this name, so opening
  // the audio subsystem fails on a machine with sound as well.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
  const auto audio = OpenSdlAudio(false);
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
  EXPECT_NO_THROW({
    audio->PlayEffect("click.wav", 1);
    audio->PlayMusic("music.wav", 1);
    audio->SetEffectsMuted(true);
    audio->SetMusicMuted(true);
    audio->SetPaused(true);
    audio->StopMusic();
  });
}

TEST_F(DesktopServicesTest, ATerminationSignalAsksToQuit) {
  const Services services = Start();
  // The handler has run by the time raise returns, so the very next poll must find the request.
  raise(SIGTERM);
  EXPECT_EQ(services.window->PollEvent().value().type, WindowEvent::Type::Quit);
}

// Under a real limit, in a process of its own, so that this one keeps its usual limit and signals.
TEST_F(DesktopServicesTest, AFileSizeLimitFailsWritesInsteadOfEndingTheGame) {
  // This style runs the test program again for the child, instead of forking one that has lost the
  // parent's other threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto level = folder_ / "level";
  // Written before the limit is set, since 10,000 bytes would not fit under it.
  std::ofstream(level) << std::string(10'000, 'x');
  const std::string longText(2000, 'x');
  const auto playPastTheLimit = [&] {
    // The default action ends the process, so the child survives its long writes only if Start
    // changes how the signal is handled.
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The short save fits into 1000 bytes, while the 2000 letters and the 10,000 byte download do
    // not.
    limit.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &limit);

    const Services services = Start();
    services.preferences->SetString("name", "Ann");
    services.preferences->Flush();
    services.preferences->SetString("name", longText);
    services.preferences->Flush();
    services.analytics->SetCollectionEnabled(true);
    services.analytics->LogEvent("long", {{"text", longText}});
    services.crashReports->SetCollectionEnabled(true);
    services.crashReports->RecordNonFatal(longText);
    std::atomic<float> progress;
    const HttpResult download =
        services.http->Download({.url = FileUrl(level), .allowFileUrl = true}, folder_ / "copy", progress);
    // The save that did not fit is kept for later, and the file still holds the last one that did, whole.
    std::ifstream file(folder_ / "new" / "preferences.json");
    const std::string saved{std::istreambuf_iterator<char>(file), {}};
    const bool keptTheLastSave = saved.ends_with("}\n") && saved.find(R"("name": "Ann")") != std::string::npos &&
                                 services.preferences->GetString("name") == longText;
    // The exit code is what the parent sees of the child's result. Leaving this way also skips the
    // destructors, so nothing is saved again on the way out.
    std::_Exit(!download.Succeeded() && keptTheLastSave ? 0 : 1);
  };
  EXPECT_EXIT(playPastTheLimit(), testing::ExitedWithCode(0), "");
}

TEST_F(DesktopServicesTest, OnlyWebAndMailLinksOpenAndSharingFillsTheClipboard) {
  const Services services = Start();
  EXPECT_TRUE(services.links->Open(services.settings.StorePageLink()));
  EXPECT_TRUE(services.links->Open("mailto:" + services.settings.supportMail));
  EXPECT_FALSE(services.links->Open("file:///etc/passwd\xFF\n"));

  services.android->Send({.type = "text/plain", .text = "🔥 Try this"});
  EXPECT_EQ(services.window->ClipboardText(), "🔥 Try this");
}

TEST_F(DesktopServicesTest, TheCalendarAndTheDataFolderFollowTheEnvironment) {
  const Services services = Start();
  setenv("TZ", "UTC", 1);
  const auto utc = services.calendar->Now();
  // In this notation the sign counts westwards, so -9 lies nine hours ahead: 12:00 in UTC reads as
  // 21:00. The calendar must look at the variable on each call, as it was already running when the
  // zone changed.
  setenv("TZ", "EAST-9", 1);
  // Rounding absorbs the moment that passes between the two readings.
  EXPECT_EQ(std::chrono::round<std::chrono::hours>(services.calendar->Now() - utc).count(), 9);

  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "relative/so/ignored", 1);
  EXPECT_EQ(UserDataFolder(), "/home/player/.local/share/boltrix");
  setenv("XDG_DATA_HOME", "/games", 1);
  EXPECT_EQ(UserDataFolder(), "/games/boltrix");
}

}  // namespace
}  // namespace Boltrix3D
