#include "Platform/Desktop/DesktopServices.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "Platform/AndroidBridge.h"
#include "Platform/AudioOutput.h"
#include "Platform/Calendar.h"
#include "Platform/Desktop/Sdl/SdlAudio.h"
#include "Platform/Desktop/Storage/Folders.h"
#include "Platform/LinkOpener.h"
#include "Support/TemporaryFolder.h"

namespace Boltrix3D {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DesktopServicesTest : public testing::Test {
 protected:
  Services Start(bool headless = true) {
    return MakeDesktopServices({.dataFolder = folder_ / "new", .headless = headless});
  }

  TemporaryFolder folder_;
};

TEST_F(DesktopServicesTest, HeadlessStartsTheGraphicsDriverOnlyToDraw) {
  const Services services = Start();
  EXPECT_EQ(services.window->DrawableSize(), (PixelSize{540, 960}));
  EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
  services.window->BeginDrawing();
  EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr);
}

TEST_F(DesktopServicesTest, ASecondCopyIsTurnedAwayWhileTheFirstRuns) {
  {
    const Services first = Start();
    EXPECT_THAT([&] { Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  }
  EXPECT_NO_THROW(Start());
}

TEST_F(DesktopServicesTest, AMissingDisplayIsNamed) {
  SDL_ResetHints();
  for (const char* variable : {"DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
  setenv("WAYLAND_DISPLAY", "nowhere", 1);
  EXPECT_THAT([&] { Start(false); }, ThrowsMessage<std::runtime_error>(HasSubstr("no display")));
}

TEST_F(DesktopServicesTest, WithoutASoundDeviceTheGameIsSilent) {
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
  raise(SIGTERM);
  EXPECT_EQ(services.window->PollEvent().value().type, WindowEvent::Type::Quit);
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
  setenv("TZ", "EAST-9", 1);
  EXPECT_EQ(std::chrono::round<std::chrono::hours>(services.calendar->Now() - utc).count(), 9);

  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "relative/so/ignored", 1);
  EXPECT_EQ(UserDataFolder(), "/home/player/.local/share/boltrix");
  setenv("XDG_DATA_HOME", "/games", 1);
  EXPECT_EQ(UserDataFolder(), "/games/boltrix");
}

}  // namespace
}  // namespace Boltrix3D
