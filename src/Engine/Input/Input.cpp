/*
 * Turns queued window events into the input state of one frame. BeginFrame clears what lasts for a
 * single frame, then applies events in order until one of them claims the frame; the rest stay
 * queued for later frames. Mouse and touch events share one pointer, whose presses go through
 * SetPointerDown.
 */
#include "Engine/Input/Input.h"

#include <algorithm>

#include "Engine/Runtime/Screen.h"

namespace Boltrix3D {

using Type = WindowEvent::Type;

bool Input::KeyWentDown(Key key) { return std::ranges::find(Get().keys_, key) != Get().keys_.end(); }

void Input::Reset() {
  Input& input = Get();
  input.touches_.clear();
  input.pointerFinger_.reset();
  input.isDown_ = input.wentDown_ = input.wentUp_ = false;
}

void Input::BeginFrame() {
  wentDown_ = wentUp_ = false;
  scroll_ = 0;
  keys_.clear();
  typed_.clear();
  // An ended touch stays listed for one frame, so that its Ended phase can be seen.
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
  for (Touch& touch : touches_) touch = {touch.finger, touch.position, Vec2(0), Touch::Phase::Stationary};

  auto next = queue_.begin();
  // With a down, a move and an up queued, this frame takes the down alone and the next takes the
  // move and the up.
  while (next != queue_.end() && !Apply(*next++)) {
  }
  queue_.erase(queue_.begin(), next);
}

bool Input::Apply(const WindowEvent& event) {
  const Vec2 position = Screen::FromWindow({event.x, event.y});
  if (pointerOnly_ && (event.type == Type::Wheel || event.type == Type::KeyDown || event.type == Type::Text))
    return false;
  switch (event.type) {
    case Type::MouseDown:
    case Type::MouseMove:
    case Type::MouseUp:
      // While a touch is listed, mouse events must not move or press the pointer.
      if (!touches_.empty()) return false;
      usingMouse_ = true;
      pointer_ = position;
      if (event.type != Type::MouseMove) SetPointerDown(event.type == Type::MouseDown);
      return event.type != Type::MouseMove;
    case Type::TouchDown:
    case Type::TouchMove:
    case Type::TouchUp: ApplyTouch(event, position); return event.type != Type::TouchMove;
    case Type::Wheel: scroll_ += event.y * 0.1f; return false;
    case Type::KeyDown: keys_.push_back(event.key); return true;
    case Type::Text: typed_ += event.text; return true;
    default: return false;
  }
}

void Input::ApplyTouch(const WindowEvent& event, Vec2 position) {
  const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
  if (touch != touches_.end()) {
    touch->delta += position - touch->position;
    touch->position = position;
    touch->phase = event.type == Type::TouchUp ? Touch::Phase::Ended : Touch::Phase::Moved;
  } else if (event.type == Type::TouchDown) {
    // Only a finger that lands while no touch is listed takes the pointer; when it lifts, the
    // fingers still down do not inherit it.
    if (touches_.empty()) pointerFinger_ = event.finger;
    touches_.push_back({event.finger, position});
  }

  if (pointerFinger_ != event.finger) return;
  usingMouse_ = false;
  pointer_ = position;
  SetPointerDown(event.type != Type::TouchUp);
  if (!isDown_) pointerFinger_.reset();
}

void Input::SetPointerDown(bool down) {
  // A repeated down or up raises no second flag.
  if (down == isDown_) return;
  isDown_ = down;
  (down ? wentDown_ : wentUp_) = true;
}

}  // namespace Boltrix3D
