/*
 * Feeds handmade SDL events to the translator and checks which of them reach the game, at which
 * pixel and as which key. The helpers build one kind of event and hand back one field of the
 * result, empty if the event was dropped. The translator remembers whether the window is
 * minimised, so the order of window changes within a test matters.
 */
#include <gtest/gtest.h>

#include "Platform/Desktop/Sdl/SdlEventTranslator.h"
#include "Platform/Desktop/Sdl/SdlWindow.h"

namespace Boltrix3D {
namespace {

using Type = WindowEvent::Type;

class EventTranslatorTest : public testing::Test {
 protected:
  // On a screen with two pixels to the point.
  std::optional<WindowEvent> Translate(const SDL_Event& event) {
    return translator_.Translate(event, {100, 200}, {200, 400});
  }

  std::optional<Key> Press(SDL_Keycode code, Uint16 modifiers = 0, Uint8 repeat = 0) {
    const auto event =
        Translate({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code, .mod = modifiers}}});
    return event ? std::optional(event->key) : std::nullopt;
  }

  std::optional<Type> ChangeWindow(Uint8 change) {
    const auto event = Translate({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    return event ? std::optional(event->type) : std::nullopt;
  }

  const std::shared_ptr<Window> window_ = OpenHeadlessWindow({});  // SDL knows touch devices only while video runs
  SdlEventTranslator translator_;
};

TEST_F(EventTranslatorTest, MouseAndFingersArriveInPixelsAndNeverAsEachOther) {
  // The mouse counts in points, so 25 and 100 double to 50 and 200 pixels. A finger counts in
  // fractions of the window, and 0.25 of 200 and 0.5 of 400 give the same spot.
  SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 25, .y = 100}};
  SDL_Event touch{.tfinger = {.type = SDL_FINGERDOWN, .touchId = 3, .fingerId = 7, .x = 0.25f, .y = 0.5f}};
  for (const SDL_Event& event : {click, touch}) {
    EXPECT_EQ(Translate(event).value().x, 50);
    EXPECT_EQ(Translate(event).value().y, 200);
  }
  EXPECT_EQ(Translate(touch).value().finger, 7);

  // SDL can imitate a mouse from touches and touches from a mouse, and marks both with these ids.
  // Passing them on would make one press arrive twice.
  click.button.which = SDL_TOUCH_MOUSEID;
  touch.tfinger.touchId = SDL_MOUSE_TOUCHID;
  EXPECT_FALSE(Translate(click));
  EXPECT_FALSE(Translate(touch));
}

TEST_F(EventTranslatorTest, OnlyBackspaceRepeatsAndControlVPastes) {
  EXPECT_EQ(Press(SDLK_g), Key::G);
  EXPECT_EQ(Press(SDLK_g, 0, 1), std::nullopt);
  EXPECT_EQ(Press(SDLK_BACKSPACE, 0, 1), Key::Backspace);
  EXPECT_EQ(Press(SDLK_v, KMOD_LCTRL), Key::Paste);
  EXPECT_EQ(Press(SDLK_v), std::nullopt);
}

TEST_F(EventTranslatorTest, OnlyAMinimisedWindowReturnsToTheForeground) {
  EXPECT_EQ(ChangeWindow(SDL_WINDOWEVENT_RESTORED), std::nullopt);
  EXPECT_EQ(ChangeWindow(SDL_WINDOWEVENT_MINIMIZED), Type::Background);
  // The window is in the background already, so a second minimise is no news. Maximising then ends
  // that state just as restoring would, which leaves nothing for the last restore to report.
  EXPECT_EQ(ChangeWindow(SDL_WINDOWEVENT_MINIMIZED), std::nullopt);
  EXPECT_EQ(ChangeWindow(SDL_WINDOWEVENT_MAXIMIZED), Type::Foreground);
  EXPECT_EQ(ChangeWindow(SDL_WINDOWEVENT_RESTORED), std::nullopt);
}

}  // namespace
}  // namespace Boltrix3D
