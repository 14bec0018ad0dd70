/*
 * Rumbles a game controller for named patterns or for a given time. Nothing happens before
 * Initialize has started SDL's joystick subsystem; after that, the controller is looked for when a
 * rumble needs it and kept while it stays attached.
 */
#include "Platform/Desktop/Sdl/SdlHaptics.h"

#include <algorithm>
#include <optional>

#include "Platform/Desktop/Sdl/SdlResources.h"

namespace Boltrix3D {
namespace {

class SdlHaptics final : public Haptics {
 public:
  explicit SdlHaptics(bool headless) : headless_(headless) {}

  void Initialize() override {
    if (!headless_ && !joysticks_) joysticks_.emplace(SDL_INIT_JOYSTICK);
  }

  void Play(HapticPattern pattern) override {
    switch (pattern) {
      case HapticPattern::Pop: return Rumble(0x0000, 0xC000, 50);
      case HapticPattern::Peek: return Rumble(0x6000, 0x9000, 110);
      case HapticPattern::Nope: return Rumble(0xE000, 0x3000, 280);
    }
  }

  void Vibrate(std::int64_t milliseconds) override {
    constexpr std::int64_t kLongestRumble = 0xFFFF;
    // The limit is applied before the cast, which would otherwise wrap: 4294967296 would turn into
    // 0. A request for 70000 ms runs for 65535.
    if (milliseconds > 0) Rumble(0x9000, 0x9000, static_cast<Uint32>(std::min(milliseconds, kLongestRumble)));
  }

 private:
  void Rumble(Uint16 heavyMotor, Uint16 lightMotor, Uint32 milliseconds) {
    if (!joysticks_ || !joysticks_->IsRunning()) return;
    // Searching again whenever none is held lets a controller plugged in later be found.
    if (!device_ || !SDL_JoystickGetAttached(device_.get())) FindDevice();
    if (device_) SDL_JoystickRumble(device_.get(), heavyMotor, lightMotor, milliseconds);
  }

  void FindDevice() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      device_.reset(SDL_JoystickOpen(index));
      if (device_ && SDL_JoystickHasRumble(device_.get())) return;
    }
    // The last one opened had no rumble, so it is closed rather than kept.
    device_.reset();
  }

  const bool headless_;
  std::optional<SdlSubsystem> joysticks_;
  // Declared after joysticks_, so the controller is closed before its subsystem ends.
  SdlPointer<SDL_Joystick, SDL_JoystickClose> device_;
};

}  // namespace

std::shared_ptr<Haptics> MakeSdlHaptics(bool headless) { return std::make_shared<SdlHaptics>(headless); }

}  // namespace Boltrix3D
