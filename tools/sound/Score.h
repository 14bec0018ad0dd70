#pragma once

#include <filesystem>
#include <vector>

#include "sound/Instrument.h"
#include "sound/Notation.h"

namespace Boltrix3D::Synth {

// What one instrument plays.
struct Track {
  Instrument instrument;
  Phrase phrase;
  double start = 0;  // seconds
  double step = 0;   // seconds
  double swing = 0;  // the share of a step by which every second step is late
  int repeat = 1;
  double gain = 1;
  double pan = 0;  // -1 is left, 1 is right
};

// One sound effect or piece of music.
struct Score {
  std::vector<Track> tracks;
  double seconds = 0;
  bool loop = false;
  double peakDb = 0;         // the finished sound is scaled to this level
  double reverb = 0;         // how much of the room is heard
  double reverbSeconds = 0;  // how long the room takes to fall by 60 dB
};

// Reads a score whose tracks name instruments of the file `band`. Throws if either file is malformed.
Score LoadScore(const std::filesystem::path& band, const std::filesystem::path& file);

}  // namespace Boltrix3D::Synth
