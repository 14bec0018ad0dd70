// The shipped program in a real X window, worked by a real pointer.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "Core/PlayerData.h"
#include "Engine/Assets/Files.h"
#include "Engine/Runtime/Screen.h"
#include "Game/Bucket/BucketHandler.h"
#include "Game/Screw/ScrewHandler.h"
#include "Support/GameTest.h"
#include "Support/TemporaryFolder.h"
#include "driver/ProgramPath.h"

namespace Boltrix3D {

namespace {

using namespace std::chrono_literals;

// Rehearsal, X screen and game window share this size, so that a point or a pixel noted in one
// means the same in the others.
constexpr PixelSize kSize{540, 960};

class ChildProcess {
 public:
  explicit ChildProcess(const std::string& shellCommand) : pid_(fork()) {
    // Only the child sees a pid of 0. It comes back from execlp only on failure, and _exit then
    // ends it without running the cleanup that belongs to the test process. Commands use `exec`,
    // so the pid is that of the program itself and not of a shell around it.
    if (pid_ == 0) _exit(execlp("sh", "sh", "-c", shellCommand.c_str(), nullptr));
  }
  ~ChildProcess() { Terminate(); }

  // True if the process answers SIGTERM by exiting with 0.
  bool Terminate() {
    int status = -1;
    // The raw status is 0 only for a normal exit with code 0; death by a signal leaves it nonzero,
    // and with nothing to wait for it stays -1. Clearing the pid lets the destructor follow an
    // explicit call without signalling again.
    if (pid_ > 0 && kill(pid_, SIGTERM) == 0) waitpid(pid_, &status, 0);
    pid_ = 0;
    return status == 0;
  }

 private:
  pid_t pid_;
};

template <class Condition>
bool Eventually(Condition condition) {
  // Up to 1200 rounds of 50 ms make about a minute, plus whatever the condition itself takes. The
  // sleep comes after a failed check, so a condition that already holds returns at once.
  for (int round = 0; round < 1200; ++round, std::this_thread::sleep_for(50ms))
    if (condition()) return true;
  return false;
}

class RealWindowTest : public GameTest {
 protected:
  // A point that tells one screen from another by its colour.
  struct Landmark {
    Vec2 point;
    Vec3 color;
  };

  Landmark Note(Vec2 point) {
    const Bitmap shot = driver().application().Screenshot();
    const std::uint8_t* pixel = &shot.pixels[4 * (static_cast<int>(point.y) * shot.width + static_cast<int>(point.x))];
    return {point, Vec3(pixel[0], pixel[1], pixel[2])};
  }

  // Xvfb keeps its screen in a file that ends with the pixels, four bytes each, blue first.
  Vec3 ColorAt(Vec2 point) const {
    std::ifstream screen(folder_ / "Xvfb_screen0", std::ios::binary);
    // Counting back from the end avoids having to know how long the header is. For (10, 950) that
    // is 540 * 10 - 10 = 5390 pixels, or 21560 bytes, before the end.
    screen.seekg(-4 * (kSize.width * (kSize.height - static_cast<int>(point.y)) - static_cast<int>(point.x)),
                 std::ios::end);
    // Each declarator is finished before the next begins, so the bytes are read in this order. The
    // fourth is left unread.
    const int blue = screen.get(), green = screen.get(), red = screen.get();
    return {red, green, blue};
  }

  bool Shows(const Landmark& landmark) const { return glm::distance(ColorAt(landmark.point), landmark.color) < 12; }

  void Run(const std::string& xdotoolCommand) const {
    std::system(fmt::format("DISPLAY=:{} xdotool {}", display_, xdotoolCommand).c_str());
  }
  void Click(Vec2 point) const { Run(fmt::format("mousemove {:.0f} {:.0f} click 1", point.x, point.y)); }

  // Holds the save, the X screen's pixels and the display number. As a member it outlives the
  // processes in the test body, which write to it.
  TemporaryFolder folder_;
  std::string display_;
};

TEST_F(RealWindowTest, AClickUnscrewsAScrewAndTerminatingQuitsCleanly) {
  // A rehearsal learns where things are, and leaves a save at level 2 with the consent form answered.
  Launch({.dataFolder = folder_ / "boltrix", .size = kSize});
  PlayerData::CurrentLevel.Set(2);
  driver().Start();
  driver().Until("Menu");
  driver().Wait(2);
  const std::vector<ButtonSighting> buttons = PressableButtons();
  const Vec2 play = std::ranges::find(buttons, "OnClick_PlayBtn", &ButtonSighting::name)->centre;
  const Landmark menu = Note({10, 950});
  driver().Tap(play);
  driver().Until("Game");
  const std::vector<ScrewSighting> screws = Board().screws;
  const Vec2 screw = std::ranges::find(screws, true, &ScrewSighting::visible)->point;
  const ScrewHandler& level = *ScrewHandler::Instance;
  const auto pointOf = [&](const Object& slot) {
    // Window y grows downwards, so this looks 12 pixels above the slot's centre.
    return Screen::ToWindow(level._camera->WorldToScreen(slot.Position())) + Vec2(0, -12);
  };
  const Landmark emptyHole = Note(pointOf(*level.allWaitingAreaHoleBlocks[0]));
  std::vector<Vec2> destinations = {emptyHole.point};
  for (const Ref<Bucket>& box : level.bucketHandlerRef->currentActiveBuckets)
    destinations.push_back(pointOf(box->allThreeHoleBlocks[0]->object()));
  // Ends the rehearsal before the real program opens the same save, which lies in `boltrix` below
  // the XDG_DATA_HOME given to it.
  GameTest::TearDown();

  const std::string folder = folder_.Path();
  const ChildProcess server(fmt::format("exec Xvfb -displayfd 1 -fbdir {0} -screen 0 {1}x{2}x24 >{0}/display", folder,
                                        kSize.width, kSize.height));
  // The file may be read before it is complete; the newline shows that the whole number has been
  // written, and is then cut off.
  ASSERT_TRUE(Eventually([&] { return (display_ = ReadFile(folder_ / "display").value_or("")).ends_with('\n'); }));
  display_.pop_back();
  ChildProcess game(
      fmt::format("export DISPLAY=:{} XDG_DATA_HOME={} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none; exec '{}'", display_,
                  folder, ProgramPath("boltrix").string()));
  // With the window at the origin, its coordinates are those of the screen, which both the pointer
  // and ColorAt use.
  Run(fmt::format("search --sync --onlyvisible --name 'Boltrix 3D' windowsize {} {} windowmove 0 0", kSize.width,
                  kSize.height));

  ASSERT_TRUE(Eventually([&] { return Shows(menu); }));
  // A click that comes too early is simply repeated. It is tied to the menu still showing, so that
  // none lands in the level once that has opened.
  ASSERT_TRUE(Eventually([&] {
    if (Shows(menu)) Click(play);
    return Shows(emptyHole);
  }));
  std::this_thread::sleep_for(300ms);

  // Its colour is up to chance, so it may land in either box or in the waiting row; each is dark until then.
  std::vector<Landmark> empty;
  empty.reserve(destinations.size());
  // The colours are taken from the real screen just before the click, and a change at one of the
  // points is enough.
  for (const Vec2 point : destinations) empty.push_back({point, ColorAt(point)});
  Click(screw);
  EXPECT_TRUE(
      Eventually([&] { return !std::ranges::all_of(empty, [&](const Landmark& slot) { return Shows(slot); }); }));
  EXPECT_TRUE(game.Terminate());
}

TEST_F(RealWindowTest, WithoutADisplayTheGameSaysSoAndFails) {
  const std::string command = fmt::format(
      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR XDG_DATA_HOME={0} timeout 20 '{1}' "
      "2>{0}/said",
      folder_.Path().string(), ProgramPath("boltrix").string());
  // `timeout` would answer 124 if the game hung instead of failing, so that does not pass for a 1.
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);
  EXPECT_THAT(ReadFile(folder_ / "said").value(), testing::HasSubstr("display"));
}

}  // namespace

}  // namespace Boltrix3D
