/*
 * Turns a text of note words into a Phrase, one step per word, and keys into frequencies.
 */
#include "sound/Notation.h"

#include <cctype>
#include <cmath>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace Boltrix3D::Synth {
namespace {

Note ParseNote(const std::string& name, int step) {
  // The position in this string is the number of semitones above C, with "_" for the black keys. F
  // is 5, so "F#3" gives 12 * 4 + 5 + 1 = 54.
  constexpr std::string_view kScale = "C_D_EF_G_A_B";
  const bool sharp = name.size() == 3 && name[1] == '#';
  const bool wellFormed = (sharp || name.size() == 2) && std::isalpha(name.front()) && std::isdigit(name.back());
  const std::size_t degree =
      wellFormed ? kScale.find(static_cast<char>(std::toupper(name.front()))) : std::string_view::npos;
  if (degree == std::string_view::npos) throw std::runtime_error("'" + name + "' is not a note");

  const int octave = name.back() - '0';
  return {.step = step,
          .key = 12 * (octave + 1) + static_cast<int>(degree) + sharp,
          .soft = std::islower(name.front()) != 0};
}

}  // namespace

Phrase ParsePhrase(const std::string& text) {
  Phrase phrase;
  std::size_t sounding = 0;  // how many of the last notes a "-" holds
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    if (word == "-") {
      // "C4+E4 -" lengthens both notes to 2. After a rest nothing is sounding, so "-" only passes
      // a step.
      for (Note& note : std::span(phrase.notes).last(sounding)) ++note.length;
    } else {
      sounding = 0;
      // A rest reads as an empty chord: no notes, yet the step still counts.
      std::istringstream chord(word == "." ? "" : word);
      for (std::string name; std::getline(chord, name, '+'); ++sounding) {
        phrase.notes.push_back(ParseNote(name, phrase.steps));
      }
    }
    ++phrase.steps;
  }
  return phrase;
}

// Twelve semitones double the frequency: key 81 gives 880.
double FrequencyOf(int key) { return 440 * std::exp2((key - 69) / 12.0); }

}  // namespace Boltrix3D::Synth
