/*
 * Maps SDL events to window events, with every position in drawable pixels whether it came from a
 * mouse or a finger. Keys, fingers and window changes each have a helper; an empty result means
 * that the event is to be ignored. The only state kept between calls is whether the window is
 * minimised, so one translator has to see all the events of its window, in order.
 */
#include "Platform/Desktop/Sdl/SdlEventTranslator.h"

#include <algorithm>
#include <utility>

namespace Boltrix3D {
namespace {

using Type = WindowEvent::Type;

std::optional<Key> TranslateKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode code = event.keysym.sym;
  // Tested before the repeat check, so that holding the key down goes on deleting; other keys
  // count once per press.
  if (code == SDLK_BACKSPACE) return Key::Backspace;
  if (event.repeat) return std::nullopt;
  // With Ctrl held only V means anything, so Ctrl+G is not taken for a plain G.
  if (event.keysym.mod & KMOD_CTRL) return code == SDLK_v ? std::optional(Key::Paste) : std::nullopt;
  switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_g: return Key::G;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    default: return std::nullopt;
  }
}

std::optional<WindowEvent> TranslateFinger(Type type, const SDL_TouchFingerEvent& event, PixelSize pixels) {
  // Fingers on a touch pad are not on the screen; they already move the mouse.
  const bool isTouchPad = SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT;
  // A device of unknown type ranks below the direct ones and passes as a screen. Touches that SDL
  // makes up from the mouse are dropped, since the mouse events arrive as well.
  if (isTouchPad || event.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
  // SDL gives finger positions as fractions of the window: 0.5 on a width of 1080 pixels becomes
  // 540.
  return WindowEvent{.type = type, .x = event.x * pixels.width, .y = event.y * pixels.height, .finger = event.fingerId};
}

}  // namespace

std::optional<WindowEvent> SdlEventTranslator::Translate(const SDL_Event& event, PixelSize points, PixelSize pixels) {
  const auto mouse = [&](Type type, const auto& source) -> std::optional<WindowEvent> {
    // The counterpart for fingers: mouse events that SDL makes up from touches would count each
    // touch twice.
    if (source.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    // A window 540 points and 1080 pixels wide has a density of 2, so the mouse at 100 points
    // lands on pixel 200. The lower bound of 1 avoids dividing by a width of zero.
    const float density = static_cast<float>(pixels.width) / std::max(points.width, 1);
    return WindowEvent{.type = type, .x = source.x * density, .y = source.y * density};
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Type::MouseDown : Type::MouseUp, event.button);
    case SDL_MOUSEMOTION: return mouse(Type::MouseMove, event.motion);
    // Here y is the distance scrolled, not a position, so it is not scaled.
    case SDL_MOUSEWHEEL: return WindowEvent{.type = Type::Wheel, .y = event.wheel.preciseY};
    case SDL_FINGERDOWN: return TranslateFinger(Type::TouchDown, event.tfinger, pixels);
    case SDL_FINGERMOTION: return TranslateFinger(Type::TouchMove, event.tfinger, pixels);
    case SDL_FINGERUP: return TranslateFinger(Type::TouchUp, event.tfinger, pixels);
    case SDL_KEYDOWN:
      if (const auto key = TranslateKey(event.key)) return WindowEvent{.type = Type::KeyDown, .key = *key};
      return std::nullopt;
    case SDL_TEXTINPUT: return WindowEvent{.type = Type::Text, .text = event.text.text};
    case SDL_WINDOWEVENT: return TranslateWindowChange(event.window.event);
    case SDL_QUIT: return WindowEvent{.type = Type::Quit};  // the close button, SIGINT and SIGTERM alike
    default: return std::nullopt;
  }
}

std::optional<WindowEvent> SdlEventTranslator::TranslateWindowChange(Uint8 change) {
  switch (change) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{.type = Type::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{.type = Type::FocusLost};
    case SDL_WINDOWEVENT_MINIMIZED:
      // A repeated report of being minimised gives no second Background, so Background and
      // Foreground alternate.
      if (std::exchange(minimised_, true)) return std::nullopt;
      return WindowEvent{.type = Type::Background};
    // These two also report a mere change of size, which is no return from anywhere.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (!std::exchange(minimised_, false)) return std::nullopt;
      return WindowEvent{.type = Type::Foreground};
    default: return std::nullopt;
  }
}

}  // namespace Boltrix3D
