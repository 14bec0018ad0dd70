/*
 * Renders a score with its instruments to a wave file, exiting with 2 for wrong usage and 1 for a
 * failure.
 */
#include <exception>
#include <iostream>

#include "sound/Mixer.h"
#include "sound/Wave.h"

int main(int argc, char** argv) {
  using namespace Boltrix3D::Synth;
  if (argc != 4) {
    std::cerr << "usage: boltrix-sound INSTRUMENTS.json SCORE.json OUTPUT.wav\n";
    return 2;
  }
  try {
    WriteWave(argv[3], Mix(LoadScore(argv[1], argv[2])));
  } catch (const std::exception& error) {
    std::cerr << argv[2] << ": " << error.what() << '\n';
    return 1;
  }
}
