/*
 * Runs the game frame by frame on a virtual clock and feeds it touches, keys and scripted
 * services. Everything that lets time pass goes through Step, which advances the game by one
 * frame, calls afterStep and, while Measure is active, adds to its sums. Waiting and gestures are
 * loops over Step, so their seconds are game time and turn into numbers of frames. Only Until also
 * looks at real time, for the sake of background jobs.
 */
#include "driver/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <thread>

#include "Engine/Async/Jobs.h"
#include "Engine/Math/Scalars.h"
#include "Engine/Runtime/ScopeExit.h"
#include "Engine/Runtime/Screen.h"
#include "Engine/Scene/Scenes.h"
#include "Platform/Desktop/DesktopServices.h"
#include "Scenes/StartGame.h"
#include "driver/AllocationCount.h"
#include "driver/InterfaceProbe.h"
#include "driver/Stopwatch.h"

namespace Boltrix3D {

namespace {

using Type = WindowEvent::Type;

std::filesystem::path MakeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "boltrix-drive-XXXXXX";
  // Replaces the X's in place, hence the writable string.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
  return path;
}

}  // namespace

// The order of the services matters. The scripted ones replace the desktop ones, then
// adjustServices may replace any of them, and the sound and configuration wrappers go on last,
// around whatever is there by then. The driver keeps shared pointers, since the services
// themselves move into the application.
Driver::Driver(const DriverOptions& options) : framesPerSecond_(options.framesPerSecond) {
  if (options.dataFolder.empty()) temporaryFolder_ = MakeTemporaryFolder();
  Services services = MakeDesktopServices({temporaryFolder_.value_or(options.dataFolder), options.size, true});
  services.calendar = calendar_;
  services.reachability = reachability_;
  services.ads = ads_;
  SetAudience(Audience::WatchesToTheEnd);
  if (options.adjustServices) options.adjustServices(services);
  services.audio = sounds_ = std::make_shared<HeardSounds>(services.audio);
  services.remoteConfig = remoteConfig_ = std::make_shared<ScriptedRemoteConfig>(services.remoteConfig);
  application_ = std::make_unique<Application>(std::move(services), options.seed);
  application_->Resize(options.size);
  Jobs::SetPatience(std::chrono::seconds(1));
}

Driver::~Driver() {
  // The application goes before its data folder does. The error code keeps a failed removal from
  // throwing out of the destructor.
  application_.reset();
  std::error_code ignored;
  if (temporaryFolder_) std::filesystem::remove_all(*temporaryFolder_, ignored);
}

void Driver::Start() {
  if (!Scenes::ActiveName().empty()) throw std::runtime_error("the game has already started");
  StartGame();
  Step();
}

void Driver::Step() {
  const std::uint64_t allocationsBefore = AllocationCount();
  const Stopwatch stopwatch;
  application_->Step(1.0 / framesPerSecond_);
  if (afterStep) afterStep();
  if (!measured_) return;
  // Only measured frames build the draw list here, so that its cost is part of the update.
  application_->BuildDrawList();
  // Time spent waiting for jobs is not the frame's own work and is taken off.
  const double updateMs = stopwatch.Milliseconds() - Jobs::MillisecondsWaited();
  ++measured_->frames;
  measured_->updateMs += updateMs;
  measured_->worstUpdateMs = std::max(measured_->worstUpdateMs, updateMs);
  measured_->allocations += static_cast<double>(AllocationCount() - allocationsBefore);
}

void Driver::Wait(double seconds) {
  // At 60 frames a second, 0.1 s makes 6 frames; less than half a frame makes none.
  for (int frames = RoundToInt(seconds * framesPerSecond_); frames > 0; --frames) Step();
}

// Tests before each step, so a condition that already holds costs no frame, and once more at the
// end, so the last frame counts too. It may run twice for the same frame and should change
// nothing.
bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  for (int frames = RoundToInt(seconds * framesPerSecond_); frames > 0 && !condition(); --frames) Step();
  return condition();
}

void Driver::Until(const std::string& scene) {
  constexpr int kSeconds = 60;
  const Stopwatch stopwatch;
  // Each round plays up to one game second. While jobs run, rounds are not counted for the first
  // 60 real seconds, only slowed by a short sleep; after that, or with no job running, 60 counted
  // rounds end the wait.
  for (int seconds = 0; !WaitUntil([&] { return Scenes::ActiveName() == scene && SceneTakesInput(); }, 1);) {
    // A minute of frames passes in an instant, which a download or a slow disk cannot be held to.
    if (Jobs::AnyRunning() && stopwatch.Milliseconds() < kSeconds * 1000) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } else if (++seconds >= kSeconds) {
      throw std::runtime_error(
          fmt::format("{} did not take input within {} s; the scene is {}", scene, kSeconds, Scenes::ActiveName()));
    }
  }
}

// Steps no frame, unlike Send, so that several fingers can move within the same one.
void Driver::Touch(Type type, Vec2 point, std::int64_t finger) {
  application_->Handle({type, point.x, point.y, finger});
}

void Driver::Send(WindowEvent event) {
  application_->Handle(std::move(event));
  Step();
}

void Driver::Tap(Vec2 point) {
  Send({Type::TouchDown, point.x, point.y});
  Send({Type::TouchUp, point.x, point.y});
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Send({Type::TouchDown, from.x, from.y});
  // At least one, so that a drag of 0 seconds still moves. Half a second at 60 frames a second
  // gives 30 moves, the 15th halfway and the 30th exactly at the end.
  const int frames = std::max(RoundToInt(seconds * framesPerSecond_), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    Touch(Type::TouchMove, glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  Send({Type::TouchUp, to.x, to.y});
}

// Each finger's reach is half the distance between them, so a third of the width is a reach of a
// sixth. Factor 2 goes from a twelfth to a sixth, and factor 0.5 from a sixth to a twelfth.
void Driver::Pinch(float factor) {
  constexpr int kFrames = 12;
  const Vec2 centre = Screen::ToWindow(Screen::Size() * Vec2(0.5f, 0.42f));
  // The wider end of the pinch spans a third of the screen, whichever end that is.
  const float startReach = Screen::Width() / 6 / std::max(factor, 1.0f);
  const auto both = [&](Type type, float reach) {
    for (const int finger : {0, 1}) {
      Touch(type, centre + Vec2(finger == 0 ? -reach : reach, 0), finger);
      // Both fingers move before the frame runs, so the game never sees one moved without the
      // other. Going down and lifting take a frame for each finger.
      if (type != Type::TouchMove || finger == 1) Step();
    }
  };
  both(Type::TouchDown, startReach);
  for (int frame = 1; frame <= kFrames; ++frame)
    both(Type::TouchMove, startReach * glm::mix(1.0f, factor, static_cast<float>(frame) / kFrames));
  both(Type::TouchUp, startReach * factor);
}

void Driver::Press(std::string_view name) {
  const ButtonSighting button = AwaitStillButton(name);
  Send({Type::TouchDown, button.centre.x, button.centre.y});
  // A button that the press itself moved or hid would not hear the release. The finger lifts all the same, off the
  // window, where it releases nothing and turns nothing: one left down would swallow the next press.
  if (!PressReaches(button.centre, name)) {
    Send({Type::TouchUp, -1, -1});
    throw std::runtime_error(fmt::format("the tap on {} reached nothing", name));
  }
  Send({Type::TouchUp, button.centre.x, button.centre.y});
}

ButtonSighting Driver::AwaitStillButton(std::string_view name) {
  // Below half a pixel a frame, a press and its release land on the same spot of it.
  constexpr float kStill = 0.5f;
  std::optional<ButtonSighting> before = SightButton(name);
  // Looks for up to one second of frames and compares neighbouring ones. A button that vanishes
  // empties the earlier sighting, so it must be seen in two frames running again.
  for (int frame = 0; frame < framesPerSecond_; ++frame) {
    Step();
    const std::optional<ButtonSighting> now = SightButton(name);
    if (now && before && glm::distance(now->centre, before->centre) < kStill) return *now;
    before = now;
  }
  // One that is still moving gets its tap all the same, and the tap tells whether it got there.
  if (!before) throw std::runtime_error(fmt::format("no button named {} can be pressed now", name));
  return *before;
}

void Driver::Shot(const std::filesystem::path& file) { application_->Screenshot().SavePng(file); }

FrameTimes Driver::Measure(const std::function<void()>& play) {
  FrameTimes times;
  measured_ = &times;
  // Clears the pointer even if the play throws, or later steps would write to a local that is
  // gone. The play must not call Measure or Time itself, since the inner call would clear it
  // early.
  const ScopeExit stop([this] { measured_ = nullptr; });
  play();
  // Turns the sums into means, with at least 1 as divisor in case no frame was stepped. The worst
  // update stays a maximum.
  for (double* sum : {&times.updateMs, &times.drawMs, &times.allocations}) *sum /= std::max(times.frames, 1);
  return times;
}

FrameTimes Driver::Time(int frames) {
  // The first drawing compiles the shaders, loads the pictures and sizes the lists.
  application_->BuildDrawList();
  application_->DrawOffScreen();
  return Measure([&] {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      const Stopwatch stopwatch;
      // The two maxima are kept separately, so they may come from different frames.
      const FrameStats stats = application_->DrawOffScreen(), most = measured_->stats;
      measured_->drawMs += stopwatch.Milliseconds();
      measured_->stats = {std::max(most.drawCalls, stats.drawCalls), std::max(most.triangles, stats.triangles)};
    }
  });
}

}  // namespace Boltrix3D
