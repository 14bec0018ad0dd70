// Monkey: what it does.

#include <algorithm>

#include "Engine/Runtime/Screen.h"
#include "Engine/Runtime/Time.h"
#include "Platform/Log.h"
#include "driver/BoardProbe.h"
#include "driver/InterfaceProbe.h"
#include "driver/Monkey.h"

namespace Boltrix3D {

using enum WindowEvent::Type;

void Monkey::Move() {
  struct Habit {
    int weight;
    std::string_view name;
    std::function<void()> act;
  };
  const std::vector<PixelSize> sizes = {{540, 960}, {540, 960}, {540, 1260}, {720, 960}, {1280, 720}, {201, 777}};
  const std::vector<Audience> audiences = {Audience::WatchesToTheEnd, Audience::WatchesToTheEnd, Audience::ClosesEarly,
                                           Audience::Unreachable, Audience::Person};
  const Habit habits[] = {
      {300, "taps a screw", [&] { TapScrew(); }},
      {isEager_ ? 25 : 200, "presses", [&] { PressButtons(); }},
      {isEager_ ? 150 : 0, "gets on", [&] { GetOn(); }},
      {3, "changes its mood", [&] { isEager_ = !isEager_; }},
      {140, "waits", [&] { driver_.Wait(Between(0.02f, OneIn(6) ? 2.5f : 0.4f)); }},
      {60, "taps", [&] { Tap(AnyPoint()); }},
      {60, "drags", [&] { Drag(); }},
      {20, "fumbles", [&] { Fumble(); }},
      {15, "pinches", [&] { driver_.Pinch(Between(0.4f, 2.5f)); }},
      {15, "scrolls", [&] { driver_.Send({.type = Wheel, .y = Between(-8.0f, 8.0f)}); }},
      {20, "types", [&] { PressKey(); }},
      {15, "stalls", [&] { driver_.application().Step(Between(0.1f, 2.0f)); }},
      {10, "leaves", [&] { LeaveAndReturn(); }},
      {10, "resizes", [&] { driver_.application().Resize(OneOf(sizes)); }},
      {8, "changes the network", [&] { driver_.reachability().online = !OneIn(4); }},
      {8, "changes the ads", [&] { driver_.SetAudience(OneOf(audiences)); }},
      {8, "sets the clock", [&] { JumpClock(); }},
      {12, "looks", [&] { framesToDraw_ = Between(1, 3); }},
      {3, "solves", [&] { SolveForAWhile(); }},
  };
  std::vector<int> weights;
  for (const Habit& habit : habits) weights.push_back(habit.weight);
  const Habit& habit = habits[std::discrete_distribution(weights.begin(), weights.end())(whim_)];
  Log::Info("Frame {}: the monkey {}", Time::Frame(), habit.name);
  habit.act();
}

// Now and then just outside the window, where a drag can end.
Vec2 Monkey::AnyPoint() {
  const PixelSize window = Screen::WindowSize();
  return Vec2{Between(-0.02f, 1.02f), Between(-0.02f, 1.02f)} * Vec2(window.width, window.height);
}

void Monkey::Tap(Vec2 point) {
  const bool byMouse = OneIn(3);
  driver_.Send({byMouse ? MouseDown : TouchDown, point.x, point.y});
  if (OneIn(25)) driver_.Wait(Between(0.1f, 1.0f));
  driver_.Send({byMouse ? MouseUp : TouchUp, point.x, point.y});
}

// Mostly one that has a box, so that levels are won as well as lost.
void Monkey::TapScrew() {
  const std::optional<BoardSighting> board = SightBoard();
  if (!board) return;
  const bool isCareful = !OneIn(5);
  std::vector<Vec2> points;
  for (const ScrewSighting& screw : board->screws)
    if (screw.visible && (!isCareful || board->HasRoomFor(screw.color))) points.push_back(screw.point);
  if (!points.empty()) Tap(OneOf(points));
}

// Leans to the buttons that it has pressed least, and sometimes goes on at once, before the screen has answered.
void Monkey::PressButtons() {
  const std::vector<ButtonSighting> buttons = PressableButtons();
  if (buttons.empty()) return;
  const ButtonSighting one = OneOf(buttons), other = OneOf(buttons);
  ButtonSighting button = presses_[one.name] < presses_[other.name] ? one : other;
  if (OneIn(30)) framesToDraw_ = 3;
  do {
    ++presses_[button.name];
    Log::Info("  {}", button.name);
    Tap(button.centre);
    if (OneIn(2)) button = OneOf(buttons);
  } while (OneIn(4));
}

// Makes for a level and stays in it: pressing at random alone would hardly ever see one end.
void Monkey::GetOn() {
  // A lesson of the first level holds the model still until its circle is pressed, wherever the screws have gone.
  if (const std::optional<ButtonSighting> lesson = SightButton("TutorialCircle")) return Tap(lesson->centre);
  if (CanPress("OnClick_PauseBtn")) return TapScrew();
  // A tap where the button is now, not a press that waits for it to rest: a page may be sliding it away, and a
  // finger that misses is no fault of the game.
  for (const char* play : {"OnClick_PlayBtn", "PlayStoryLevelClicked"})
    if (const std::optional<ButtonSighting> button = SightButton(play)) return Tap(button->centre);
  PressButtons();
}

void Monkey::Drag() {
  const Vec2 from = AnyPoint(), to = AnyPoint();
  driver_.Drag(from, to, Between(0.02f, 0.4f));
}

// Three fingers and the mouse, in no sensible order and several to a frame.
void Monkey::Fumble() {
  constexpr int kFingers = 3;
  for (int events = Between(2, 12); events > 0; --events) {
    const Vec2 point = AnyPoint();
    const auto type =
        OneOf<WindowEvent::Type>({TouchDown, TouchDown, TouchMove, TouchUp, MouseDown, MouseMove, MouseUp});
    driver_.Touch(type, point, Between(0, kFingers - 1));
    if (OneIn(2)) driver_.Step();
    if (OneIn(20)) LeaveAndReturn();
  }
  for (int finger = 0; finger < kFingers; ++finger) driver_.Touch(TouchUp, AnyPoint(), finger);
  driver_.Touch(MouseUp, AnyPoint());
  driver_.Wait(0.2);
}

void Monkey::PressKey() {
  const std::vector<std::string> texts = {"a",      " ", "7",     "-1",       "2147483647",        "Zoë",
                                          "日本語", "😀", "{0}%s", "\xff\xc3", std::string(40, 'W')};
  if (OneIn(3)) return driver_.Send({.type = Text, .text = OneOf(texts)});
  // These two win a level outright, and would leave little of it to play.
  const std::vector<Key> keys =
      OneIn(4) ? std::vector{Key::G, Key::Space} : std::vector{Key::Enter, Key::Escape, Key::Backspace, Key::Paste};
  driver_.Send({.type = KeyDown, .key = OneOf(keys)});
}

void Monkey::LeaveAndReturn() {
  const bool isOutOfSight = !OneIn(3);
  driver_.Send({FocusLost});
  if (isOutOfSight) driver_.Send({Background});
  if (OneIn(3)) JumpClock();
  if (isOutOfSight) driver_.Send({Foreground});
  driver_.Send({FocusGained});
}

void Monkey::JumpClock() {
  using namespace std::chrono;
  const local_seconds now = driver_.calendar().Now();
  const local_seconds beforeMidnight = floor<days>(now) + days(1) - seconds(2);
  driver_.calendar().Set(OneOf<local_seconds>(
      {beforeMidnight, now + days(1), now + minutes(Between(-600, 600)), now + days(Between(-400, 400))}));
}

}  // namespace Boltrix3D
