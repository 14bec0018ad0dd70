#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Boltrix3D {

enum class Key { Space, G, Enter, Escape, Backspace, Paste };

// Something the player or the system did. Points are drawable pixels from the window's top left.
struct WindowEvent {
  enum class Type {
    MouseDown,  // the left button; a touch is never also reported as the mouse
    MouseMove,
    MouseUp,
    TouchDown,
    TouchMove,
    TouchUp,
    Wheel,  // `y` is in notches, positive away from the player
    KeyDown,
    Text,
    Background,
    Foreground,
    FocusLost,
    FocusGained,
    Quit,
  };

  Type type = Type::MouseMove;
  float x = 0, y = 0;
  std::int64_t finger = 0;
  Key key = Key::Space;
  std::string text;  // UTF-8
};

struct PixelSize {
  int width = 0, height = 0;
  bool operator==(const PixelSize&) const = default;
};

// The surface that the game draws on, and the source of its input.
class Window {
 public:
  virtual ~Window() = default;

  virtual std::optional<WindowEvent> PollEvent() = 0;

  virtual PixelSize DrawableSize() const = 0;
  virtual float DotsPerInch() const = 0;

  // Makes an OpenGL ES 3.0 context current whose default framebuffer is RGBA8, single-sampled and without depth.
  virtual void BeginDrawing() = 0;
  virtual void Present() = 0;
  virtual void SetVerticalSync(bool on) = 0;

  virtual void SetTextInput(bool on) = 0;
  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
};

}  // namespace Boltrix3D
