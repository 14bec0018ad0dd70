#include "driver/TutorialSolver.h"

#include <algorithm>

#include "Core/PlayerData.h"
#include "Engine/Runtime/Screen.h"
#include "driver/InterfaceProbe.h"

namespace Boltrix3D {

namespace {

constexpr std::string_view kSave = "SaveLanguageSelection", kCircle = "TutorialCircle";
// Longer than the pause between two lessons, than the drill's lesson takes to make its hole, and than the last
// lesson's box takes to come.
constexpr double kPatience = 2;

void FollowLesson(Driver& driver) {
  const std::vector<ButtonSighting> buttons = PressableButtons();
  const ButtonSighting& circle = *std::ranges::find(buttons, kCircle, &ButtonSighting::name);
  // The wide circle asks for a drag; a tap there might spend a hole.
  if (circle.size.x < Screen::Width() / 2) return driver.Tap(circle.centre);
  driver.Drag(circle.centre, circle.centre + Vec2(Screen::Width() / 16, 0), 0.3);
}

}  // namespace

void FollowTutorial(Driver& driver) {
  if (PlayerData::CurrentLevel.Get() != 1) return;
  // A press of Save made just before closes the language panel only on the next frame.
  driver.Step();
  while (driver.WaitUntil([] { return CanPress(kSave) || CanPress(kCircle); }, kPatience)) {
    if (CanPress(kSave)) {
      driver.Press(kSave);
    } else {
      FollowLesson(driver);
    }
    driver.Wait(0.1);
  }
}

}  // namespace Boltrix3D
