#pragma once

#include <string>
#include <vector>

namespace Boltrix3D::Synth {

struct Note {
  int step = 0;    // when it starts
  int length = 1;  // in steps
  int key = 0;     // semitones; 69 is A4
  bool soft = false;

  bool operator==(const Note&) const = default;
};

struct Phrase {
  std::vector<Note> notes;
  int steps = 0;
};

// Reads words of one step each: a note ("C4", "F#3"; "c4" is soft), a chord ("C4+E4"), "-" to hold the last of
// those, or "." to rest. A "|" only helps the eye. Throws at any other word.
Phrase ParsePhrase(const std::string& text);

double FrequencyOf(int key);

}  // namespace Boltrix3D::Synth
