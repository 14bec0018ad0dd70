#pragma once

#include <vector>

#include "sound/Signal.h"

namespace Boltrix3D::Synth {

// One way in which a struck body rings.
struct Mode {
  double ratio = 1;  // of the note's frequency
  double gain = 0;
  double decay = 1;  // seconds in which it falls to 1/e
};

// A voice made of decaying sines and, for knocks and hiss, bands of noise.
struct Instrument {
  std::vector<Mode> tones;
  std::vector<Mode> noises;
  double attack = 0.002;   // seconds
  double release = 0.1;    // seconds of fade once the note ends
  double bend = 0;         // semitones off pitch at the start
  double bendTime = 0.05;  // seconds in which the bend falls to 1/e
  double tremolo = 0;      // depth, 0 to 1
  double tremoloRate = 5;  // Hz
};

// One note, held for `seconds` and then released. It starts and ends in silence.
Signal PlayNote(const Instrument& instrument, double frequency, double seconds);

}  // namespace Boltrix3D::Synth
