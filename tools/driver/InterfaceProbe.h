#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Vectors.h"

namespace Boltrix3D {

// Reads the interface without touching it. Points are window pixels from the top left.

struct ButtonSighting {
  std::string name;
  Vec2 centre{0}, size{0};
};

// Those that a finger could press now, at their centre.
std::vector<ButtonSighting> PressableButtons();
bool CanPress(std::string_view buttonName);
std::optional<ButtonSighting> SightButton(std::string_view buttonName);
// Whether a press at that point, in pixels from the top left, would click the button of that name.
bool PressReaches(Vec2 point, std::string_view buttonName);

// The texts of the active labels, covered or not.
std::vector<std::string> ShownTexts();
bool IsShown(std::string_view text);
// Those that do not fit their boxes even when shrunk.
std::vector<std::string> OverflowingTexts();

int ObjectCount();
// False while the scene is still loading behind a cover, and during an ad that will pass by itself.
bool SceneTakesInput();

}  // namespace Boltrix3D
