/*
 * Turns one line of text into an action on the driver and a JSON answer. RunCommand reads the
 * first word, looks it up in kCommands and passes the handler a Call, which holds the driver, the
 * unread rest of the line and the answer so far. Handlers pull their arguments from it in order,
 * add results if they have any, and report trouble by throwing, which RunCommand turns into an
 * answer with an error.
 */
#include "driver/Commands.h"

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Engine/Runtime/Host.h"
#include "Platform/PreferenceStore.h"
#include "driver/BoardProbe.h"
#include "driver/Monkey.h"
#include "driver/Solver.h"
#include "driver/State.h"

namespace Boltrix3D {

namespace {

using Json = nlohmann::ordered_json;
using Type = WindowEvent::Type;

// One line being carried out.
struct Call {
  Driver& driver;
  std::istringstream arguments;
  // Success is assumed; a handler only adds to it, and a failure replaces it altogether.
  Json answer = {{"ok", true}};

  template <class T = std::string>
  T Next() {
    T value{};
    if (!(arguments >> value)) throw std::runtime_error("an argument is missing or malformed");
    return value;
  }

  // Braces evaluate from left to right, so the first number is x. In parentheses the order of the
  // two reads would be open.
  Vec2 NextPoint() { return Vec2{Next<float>(), Next<float>()}; }

  template <class T>
  T NextChoice(const std::map<std::string, T>& choices) {
    const std::string word = Next();
    if (!choices.contains(word)) throw std::runtime_error("unknown argument " + word);
    return choices.at(word);
  }

  // Takes all that is left, inner spaces included, so a button's name or a piece of JSON may
  // contain them. With nothing left it returns an empty string, where Next would throw.
  std::string Rest() {
    std::string rest;
    std::getline(arguments >> std::ws, rest);
    return rest;
  }
};

void SetPreference(Call& call) {
  const std::string key = call.Next();
  // Parsed as JSON, so quotes decide the type: 5 is stored as an integer and "5" as a string. 1.5
  // is refused because it differs from its whole part 1, and true because it is neither a number
  // nor a string.
  const Json value = Json::parse(call.Rest());
  if (value.is_string()) return Host::Preferences().SetString(key, value.get<std::string>());
  if (!value.is_number() || value.get<double>() != value.get<int>())
    throw std::runtime_error("a preference is a whole number or a string");
  Host::Preferences().SetInt(key, value.get<int>());
}

void SetClock(Call& call) {
  using namespace std::chrono;
  std::tm time{};
  const std::string text = call.Next();
  // Gives the position after the last character read, or null on a mismatch, so a character left
  // there means trailing text.
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
  // The fields of tm count years from 1900 and months from 0: January 2027 arrives as 127 and 0.
  // The date is checked as a whole because strptime takes a day up to 31 in whatever month, such
  // as February 30.
  const year_month_day date = year(time.tm_year + 1900) / (time.tm_mon + 1) / time.tm_mday;
  if (!end || *end || !date.ok()) throw std::runtime_error("a time looks like 2027-01-31T23:59:00");
  call.driver.calendar().Set(local_days(date) + hours(time.tm_hour) + minutes(time.tm_min) + seconds(time.tm_sec));
}

void SetAudience(Call& call) {
  call.driver.SetAudience(call.NextChoice<Audience>({{"pay", Audience::WatchesToTheEnd},
                                                     {"skip", Audience::ClosesEarly},
                                                     {"fail", Audience::Unreachable},
                                                     {"manual", Audience::Person}}));
}

void Drag(Call& call) {
  const Vec2 from = call.NextPoint(), to = call.NextPoint();
  call.driver.Drag(from, to, call.Next<double>());
}

void Pinch(Call& call) {
  const auto factor = call.Next<float>();
  // At 0 the two fingers would meet, and below 0 they would swap sides.
  if (factor <= 0) throw std::runtime_error("a pinch's factor is above 0");
  call.driver.Pinch(factor);
}

void PressKey(Call& call) {
  static const std::map<std::string, Key> kKeys = {{"space", Key::Space},   {"g", Key::G},
                                                   {"enter", Key::Enter},   {"return", Key::Enter},
                                                   {"escape", Key::Escape}, {"backspace", Key::Backspace},
                                                   {"paste", Key::Paste}};
  std::string name = call.Next();
  // Lets "Escape" match as well as "escape". The cast is needed because tolower is undefined for a
  // negative char.
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (!kKeys.contains(name)) throw std::runtime_error("the game has no use for the key " + name);
  call.driver.Send({.type = Type::KeyDown, .key = kKeys.at(name)});
}

void Resize(Call& call) {
  call.driver.application().Resize(ParseSize(call.Next()));
  call.driver.Step();
}

void TimeFrames(Call& call) {
  const FrameTimes times = call.driver.Time(call.Next<int>());
  call.answer.update({{"updateMs", times.updateMs},
                      {"worstUpdateMs", times.worstUpdateMs},
                      {"drawMs", times.drawMs},
                      {"drawCalls", times.stats.drawCalls},
                      {"triangles", times.stats.triangles},
                      {"allocations", times.allocations}});
}

void LetMonkeyPlay(Call& call) {
  Monkey monkey(call.driver, call.Next<std::uint64_t>());
  call.answer["frames"] = monkey.Play(call.Next<int>());
}

// Lambdas without captures convert to plain function pointers, so they sit beside the named
// handlers. The names are matched exactly, capitals included.
const std::map<std::string, void (*)(Call&)> kCommands = {
    {"pref", SetPreference},
    {"config", [](Call& call) { call.driver.Configure(call.Rest()); }},
    {"clock", SetClock},
    {"ads", SetAudience},
    {"network",
     [](Call& call) {
       call.driver.reachability().online = call.NextChoice<bool>({{"on", true}, {"off", false}});
     }},
    {"start", [](Call& call) { call.driver.Start(); }},
    {"wait", [](Call& call) { call.driver.Wait(call.Next<double>()); }},
    {"until", [](Call& call) { call.driver.Until(call.Next()); }},
    {"tap", [](Call& call) { call.driver.Tap(call.NextPoint()); }},
    {"drag", Drag},
    {"pinch", Pinch},
    {"scroll", [](Call& call) { call.driver.Send({.type = Type::Wheel, .y = call.Next<float>()}); }},
    {"key", PressKey},
    {"type", [](Call& call) { call.driver.Send({.type = Type::Text, .text = call.Rest()}); }},
    {"press", [](Call& call) { call.driver.Press(call.Rest()); }},
    {"background", [](Call& call) { call.driver.Send({Type::Background}); }},
    {"foreground", [](Call& call) { call.driver.Send({Type::Foreground}); }},
    {"resize", Resize},
    {"solve", [](Call& call) { call.answer["status"] = NameOf(Solve(call.driver)); }},
    {"monkey", LetMonkeyPlay},
    {"shot", [](Call& call) { call.driver.Shot(call.Rest()); }},
    {"time", TimeFrames},
    {"state", [](Call& call) { call.answer.update(DescribeState(call.driver)); }},
};

}  // namespace

PixelSize ParseSize(const std::string& text) {
  constexpr int kSmallest = 16, kLargest = 8192;
  PixelSize size;
  char by = 0;
  // For "540x960" this reads 540, then x, then 960. Text that ends before the separator leaves it
  // 0 and is refused below.
  std::istringstream(text) >> size.width >> by >> size.height;
  if (by != 'x' || std::min(size.width, size.height) < kSmallest || std::max(size.width, size.height) > kLargest)
    throw std::runtime_error("a size looks like 540x960");
  return size;
}

Json RunCommand(Driver& driver, const std::string& line) {
  // A failing line yields an answer instead of ending the script, though what its handler did
  // before it threw stays done. An empty line fails too, at the read of the command's name.
  try {
    Call call{driver, std::istringstream(line)};
    const std::string name = call.Next();
    if (!kCommands.contains(name)) throw std::runtime_error("unknown command " + name);
    kCommands.at(name)(call);
    return call.answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace Boltrix3D
