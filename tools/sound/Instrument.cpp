#include "sound/Instrument.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace Boltrix3D::Synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestFrequency = 9000;  // anything above is only shrill on a phone's speaker

double TimeOf(std::size_t sample) { return static_cast<double>(sample) / kSampleRate; }

// The angle that the note's fundamental advances by in each sample.
std::vector<double> PhaseSteps(const Instrument& instrument, double frequency, std::size_t length) {
  std::vector<double> steps(length);
  for (std::size_t i = 0; i < length; ++i) {
    const double semitones = instrument.bend * std::exp(-TimeOf(i) / instrument.bendTime);
    steps[i] = kTurn * frequency * std::exp2(semitones / 12) / kSampleRate;
  }
  return steps;
}

// Adds `source`, which is called with the mode's phase step for each sample, under the mode's decay.
void AddMode(Signal& note, const Mode& mode, const std::vector<double>& steps, auto source) {
  const double kept = std::exp(-TimeOf(1) / mode.decay);
  double level = mode.gain;
  for (std::size_t i = 0; i < note.size() && level > 1e-6; ++i, level *= kept) {
    note[i] += static_cast<float>(level * source(steps[i] * mode.ratio));
  }
}

struct Sine {
  double phase = 0;

  double operator()(double step) { return std::sin(phase += step); }
};

// White noise through two band-pass filters in a row: one alone lets too much hiss by.
struct NoiseBand {
  std::minstd_rand random;
  std::array<double, 2> low{}, band{};

  double operator()(double step) {
    constexpr double kWidth = 0.5;
    const double tuning = std::min(2 * std::sin(step / 2), 1.2);  // the filter is unstable beyond
    double value = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
    for (std::size_t stage = 0; stage < band.size(); ++stage) {
      low[stage] += tuning * band[stage];
      band[stage] += tuning * (value - low[stage] - kWidth * band[stage]);
      value = band[stage];
    }
    return value;
  }
};

}  // namespace

Signal PlayNote(const Instrument& instrument, double frequency, double seconds) {
  Signal note(ToSamples(seconds + instrument.release));
  const std::vector<double> steps = PhaseSteps(instrument, frequency, note.size());
  for (const Mode& mode : instrument.tones) {
    if (frequency * mode.ratio < kHighestFrequency) AddMode(note, mode, steps, Sine{});
  }
  for (const Mode& mode : instrument.noises) AddMode(note, mode, steps, NoiseBand{});

  for (std::size_t i = 0; i < note.size(); ++i) {
    const double time = TimeOf(i);
    const double envelope = Fade(time / instrument.attack) * Fade(TimeOf(note.size() - 1 - i) / instrument.release);
    const double dip = instrument.tremolo * (1 - std::cos(kTurn * instrument.tremoloRate * time)) / 2;
    note[i] *= static_cast<float>(envelope * (1 - dip));
  }
  return note;
}

}  // namespace Boltrix3D::Synth
