#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "Ads/House/HouseAds.h"
#include "Engine/Math/Vectors.h"
#include "Engine/Runtime/Application.h"
#include "driver/HeardSounds.h"
#include "driver/InterfaceProbe.h"
#include "driver/ScriptedRemoteConfig.h"
#include "driver/ScriptedServices.h"

namespace Boltrix3D {

struct DriverOptions {
  std::filesystem::path dataFolder;  // empty: a temporary one
  PixelSize size{540, 960};
  std::uint64_t seed = 1;
  int framesPerSecond = 60;
  std::function<void(Services&)> adjustServices;  // lets a test put a service of its own in
};

// An update is the logic, the physics and the draw list. Times and allocations are means for a frame.
struct FrameTimes {
  int frames = 0;
  double updateMs = 0, worstUpdateMs = 0, drawMs = 0;
  FrameStats stats;  // of the busiest frame
  double allocations = 0;
};

// The real game without a display, on a virtual clock. Input enters where a finger's does. Points are window pixels
// from the top left. Whatever cannot be done throws std::runtime_error.
class Driver {
 public:
  explicit Driver(const DriverOptions& options = {});
  ~Driver();

  std::function<void()> afterStep;  // sees every frame, whoever steps it

  ScriptedCalendar& calendar() { return *calendar_; }
  ScriptedReachability& reachability() { return *reachability_; }
  Application& application() { return *application_; }
  HeardSounds& sounds() { return *sounds_; }

  // Serves the packaged configuration, with this JSON merge patch, as the remote one. Call it before Start.
  void Configure(std::string_view mergePatch) { remoteConfig_->Serve(mergePatch); }
  // At first, ads are watched to the end.
  void SetAudience(Audience audience) { ads_->audience = audience; }

  void Start();
  void Step();
  void Wait(double seconds);
  // Steps until `condition` holds; false if it does not within `seconds`.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);
  // Steps until that scene takes input.
  void Until(const std::string& scene);

  void Touch(WindowEvent::Type type, Vec2 point, std::int64_t finger = 0);
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, double seconds);
  // Two fingers whose distance grows by that factor.
  void Pinch(float factor);
  // Taps the centre of the button of that name, once it stands still, within a second; throws if the tap misses it.
  void Press(std::string_view name);
  // Hands over one event and steps a frame.
  void Send(WindowEvent event);

  void Shot(const std::filesystem::path& file);
  // Measures the updates of all the frames that `play` steps.
  FrameTimes Measure(const std::function<void()>& play);
  // Steps and draws.
  FrameTimes Time(int frames);

 private:
  ButtonSighting AwaitStillButton(std::string_view name);

  std::optional<std::filesystem::path> temporaryFolder_;
  int framesPerSecond_;
  FrameTimes* measured_ = nullptr;
  std::shared_ptr<ScriptedCalendar> calendar_ = std::make_shared<ScriptedCalendar>();
  std::shared_ptr<ScriptedReachability> reachability_ = std::make_shared<ScriptedReachability>();
  std::shared_ptr<HouseAds> ads_ = std::make_shared<HouseAds>();
  std::shared_ptr<ScriptedRemoteConfig> remoteConfig_;
  std::shared_ptr<HeardSounds> sounds_;
  std::unique_ptr<Application> application_;
};

}  // namespace Boltrix3D
