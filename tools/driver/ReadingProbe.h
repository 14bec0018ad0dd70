#pragma once

#include <string>
#include <vector>

namespace Boltrix3D {

class Label;

// Reads the texts on screen as a player at arm's length would. Sizes are in units of the 1080 x 1920 reference
// canvas, after shrinking to fit and every scale.

// Smaller than this, a phone held at arm's length does not read a text.
constexpr float kSmallestReadableText = 30;

float ReferenceSizeOf(Label& label);
// Each with its size, for a message.
std::vector<std::string> TextsSmallerThan(float referenceUnits);

// Buttons of one size side by side under one parent read as a set: pairs whose captions differ in size.
std::vector<std::string> UnevenSiblingCaptions();
// Captions broken by more than a space: a run of blanks, or words in labels of their own that stand apart.
std::vector<std::string> GappedCaptions();
// Everything above that a player would stumble on, with texts that overflow their boxes.
std::vector<std::string> HardToReadTexts();

}  // namespace Boltrix3D
