#include "Engine/Runtime/Application.h"

#include <chrono>
#include <thread>

#include "Engine/Assets/Atlases.h"
#include "Engine/Async/Jobs.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/PressHold.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/Texture.h"
#include "Engine/Runtime/Errors.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Runtime/Random.h"
#include "Engine/Runtime/ScopeExit.h"
#include "Engine/Runtime/Screen.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Engine/Text/Font.h"
#include "Engine/Tween/TweenPlayer.h"
#include "Engine/UI/CrossFade.h"
#include "Engine/UI/Pointer.h"
#include "Platform/AudioOutput.h"
#include "Platform/PreferenceStore.h"

namespace Boltrix3D {

// The host comes first: its window holds the GL context, which textures and meshes need until they are gone.
struct Application::Subsystems {
  Subsystems(Services services, std::uint64_t seed) : host(std::move(services)), random(seed) {}

  Host host;
  Random random;
  Errors errors;
  Time time;
  Screen screen;
  Input input;
  Atlases atlases;
  Font font;
  Localization localization;
  PhysicsWorld physics;
  Physics2D physics2D;
  Jobs jobs;
  Scheduler scheduler;
  TweenPlayer tweens;
  World world;
  Scenes scenes;
  Pointer pointer;
  Painter painter;
  DrawList drawList;
  std::unique_ptr<Display> display;
  bool frameWasDrawn = false;
  // A scene that is in sight is drawn once more before it is left, and the next one fades in from that picture.
  bool drawingLastFrame = false;
  std::optional<Bitmap> lastPicture;

  FrameStats Draw(Display::Target target) {
    if (!display) {
      // The pictures are decoded meanwhile.
      Texture::DecodePending();
      Host::services().window->BeginDrawing();
      display = std::make_unique<Display>();
      font.Prepare();
    }
    frameWasDrawn = true;
    const FrameStats stats = display->Draw(drawList, target);
    if (drawingLastFrame) lastPicture = display->ReadPixels();
    return stats;
  }
};

Application::Application(Services services, std::uint64_t seed)
    : engine_(std::make_unique<Subsystems>(std::move(services), seed)) {
  PressHold::ReleaseAll();  // an engine before this one may have been left holding
  Resize(Host::services().window->DrawableSize());
}

Application::~Application() {
  engine_->world.Clear(true);
  engine_->scheduler.AbandonTasks();
  engine_->tweens.Clear();
  Host::Preferences().Flush();
}

void Application::Run() {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;
  Window& window = *Host::services().window;
  Clock::time_point lastFrame = Clock::now();
  while (!Host::IsQuitting()) {
    while (std::optional<WindowEvent> event = window.PollEvent()) Handle(std::move(*event));
    if (inBackground_) {
      // Not SDL's own wait for an event, which wakes a thousand times a second wherever it has to poll.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    const Clock::time_point now = Clock::now();
    Resize(window.DrawableSize());
    Step(Seconds(now - std::exchange(lastFrame, now)).count());
    BuildDrawList();
    engine_->Draw(Display::Target::Window);
    window.Present();
    std::this_thread::sleep_until(now + Seconds(1.0 / Host::TargetFrameRate()));
  }
}

void Application::Resize(PixelSize size) { engine_->screen.Resize(size); }

void Application::Handle(WindowEvent event) {
  using Type = WindowEvent::Type;
  switch (event.type) {
    case Type::Background:
    case Type::Foreground: return SetInBackground(event.type == Type::Background);
    case Type::FocusLost:
    case Type::FocusGained: return engine_->world.NotifyFocus(event.type == Type::FocusGained);
    case Type::Quit: return Host::Quit();
    default:
      if (!inBackground_) engine_->input.Queue(std::move(event));
  }
}

void Application::SetInBackground(bool inBackground) {
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  Input::Reset();
  Host::services().audio->SetPaused(inBackground || Host::IsAudioPaused());
  engine_->world.NotifyPause(inBackground);
  if (inBackground) Host::Preferences().FlushInBackground();
}

void Application::Step(double realSeconds) {
  // As on a phone, the game stands still while it is out of sight.
  if (inBackground_) return;
  Subsystems& engine = *engine_;
  if (std::exchange(engine.drawingLastFrame, false)) SwitchScene();
  engine.time.BeginFrame(realSeconds);
  engine.input.BeginFrame();
  engine.pointer.Dispatch();
  engine.world.StartComponents();
  while (engine.time.TakeFixedStep()) {
    engine.world.FixedUpdate();
    engine.physics.Step(Time::kFixedStep);
    engine.physics2D.Step(Time::kFixedStep);
  }
  engine.physics.ShowPoses(engine.time.FixedStepFraction());
  engine.physics2D.ShowPoses(engine.time.FixedStepFraction());
  engine.world.Update();
  engine.scheduler.Step();
  engine.tweens.Step();
  engine.world.LateUpdate();
  engine.world.EndFrame();

  engine.drawingLastFrame = std::exchange(engine.frameWasDrawn, false) && engine.scenes.IsSwitchRequested();
  if (engine.scenes.IsSwitchRequested() && !engine.drawingLastFrame) SwitchScene();
  engine.jobs.LaunchQueued();
  if (const auto request = engine.host.TakeScreenshotRequest()) Errors::Guard([&] { SaveScreenshot(*request); });
}

void Application::SwitchScene() {
  // The choices that led here have their result; the new scene's own holds come after.
  PressHold::ReleaseAll();
  engine_->scenes.Switch();
  if (auto picture = std::exchange(engine_->lastPicture, std::nullopt)) CrossFade::From(std::move(*picture));
  // The new scene is drawn at once, and must not show what its first-frame steps have yet to set.
  engine_->world.StartComponents();
  engine_->atlases.ReleaseUnused();
  Host::Preferences().FlushInBackground();
}

void Application::SaveScreenshot(const ScreenshotRequest& request) {
  const PixelSize size = Screen::WindowSize();
  const ScopeExit restore([&] { Resize(size); });
  Resize({size.width * request.scale, size.height * request.scale});
  Screenshot().SavePng(request.file);
}

void Application::BuildDrawList() { engine_->drawList.Build(engine_->painter.PaintWorld()); }

FrameStats Application::DrawOffScreen() {
  const FrameStats stats = engine_->Draw(Display::Target::OffScreen);
  engine_->display->Finish();
  return stats;
}

Bitmap Application::Screenshot() {
  BuildDrawList();
  DrawOffScreen();
  return engine_->display->ReadPixels();
}

}  // namespace Boltrix3D
