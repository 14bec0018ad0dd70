#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Math/Vectors.h"
#include "Engine/Runtime/Subsystem.h"
#include "Platform/Window.h"

namespace Boltrix3D {

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };

  std::int64_t finger = 0;
  Vec2 position{0};
  Vec2 delta{0};  // since the last frame
  Phase phase = Phase::Began;
};

// What the player does in this frame. Points are screen pixels. The pointer is the mouse with its left button, or
// the finger that touched first.
class Input : public Subsystem<Input> {
 public:
  static Vec2 PointerPosition() { return Get().pointer_; }
  static bool PointerWentDown() { return Get().wentDown_; }
  static bool PointerIsDown() { return Get().isDown_; }
  static bool PointerWentUp() { return Get().wentUp_; }
  // A mouse is always somewhere; a finger only until the frame it lifts in.
  static bool PointerIsPresent() { return Get().usingMouse_ || PointerIsDown() || PointerWentUp(); }

  // In the order they began.
  static std::span<const Touch> Touches() { return Get().touches_; }
  // A notch of the wheel is 0.1.
  static float Scroll() { return Get().scroll_; }

  static std::span<const Key> KeysPressed() { return Get().keys_; }
  static bool KeyWentDown(Key key);
  static const std::string& TypedText() { return Get().typed_; }

  // Forgets a press in progress: its release will not be reported.
  static void Reset();
  // While on, keys, text and the wheel are dropped: a cover that takes the pointer does not stop those.
  static void SetPointerOnly(bool on) { Get().pointerOnly_ = on; }

  void Queue(WindowEvent event) { queue_.push_back(std::move(event)); }
  void BeginFrame();

 private:
  // True for a press or release, which gets a frame to itself so that none is lost, however quick.
  bool Apply(const WindowEvent& event);
  void ApplyTouch(const WindowEvent& event, Vec2 position);
  void SetPointerDown(bool down);

  std::vector<WindowEvent> queue_;
  std::vector<Touch> touches_;
  std::vector<Key> keys_;
  std::string typed_;
  std::optional<std::int64_t> pointerFinger_;
  Vec2 pointer_{-1};
  float scroll_ = 0;
  bool isDown_ = false, wentDown_ = false, wentUp_ = false, usingMouse_ = false, pointerOnly_ = false;
};

}  // namespace Boltrix3D
