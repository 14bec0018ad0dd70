/*
 * Renders the tracks of a score into two channels and finishes them as an effect or a loop. Notes
 * and reverb go into a buffer longer than the score, whose tail is then wrapped or cut. The level
 * is set last, because the earlier steps all change the peak.
 */
#include "sound/Mixer.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "sound/Reverb.h"

namespace Boltrix3D::Synth {
namespace {

constexpr double kTailSeconds = 5;  // long enough for the last note and the room to die away
constexpr double kSoftGain = 0.55;
constexpr double kFadeShare = 0.2;  // of an effect's length

void AddNote(Stereo& sound, const Signal& note, std::size_t start, double gain, double pan) {
  if (start + note.size() > sound[0].size()) throw std::runtime_error("a track is longer than its score");
  // A pan of -1 gives angle 0 and only the left channel, 0 gives both about 0.71, and 1 only the
  // right.
  const double angle = (pan + 1) * std::numbers::pi / 4;  // equal power wherever it sits
  for (std::size_t i = 0; i < note.size(); ++i) {
    sound[0][start + i] += static_cast<float>(note[i] * gain * std::cos(angle));
    sound[1][start + i] += static_cast<float>(note[i] * gain * std::sin(angle));
  }
}

void AddTrack(Stereo& sound, const Track& track) {
  std::map<std::pair<int, int>, Signal> played;  // by key and length: a tune has few distinct notes
  for (int round = 0; round < track.repeat; ++round) {
    for (const Note& note : track.phrase.notes) {
      // A new key gets an empty signal, which the next line fills once; later rounds reuse it.
      Signal& signal = played[{note.key, note.length}];
      if (signal.empty()) signal = PlayNote(track.instrument, FrequencyOf(note.key), note.length * track.step);
      const int step = round * track.phrase.steps + note.step;
      // Swing delays odd steps: with a swing of 0.2 and steps of 0.25 seconds, step 3 starts at
      // 0.8 instead of 0.75.
      const double time = track.start + (step + step % 2 * track.swing) * track.step;
      AddNote(sound, signal, ToSamples(time), track.gain * (note.soft ? kSoftGain : 1), track.pan);
    }
  }
}

// Takes out any offset and the rumble below hearing, which a short knock is full of.
void RemoveRumble(Signal& channel) {
  // `rumble` follows the slow part of the signal, up to about 25 Hz, and is subtracted.
  constexpr double kRate = 2 * std::numbers::pi * 25 / kSampleRate;
  double rumble = 0;
  for (float& sample : channel) {
    rumble += kRate * (sample - rumble);
    sample -= static_cast<float>(rumble);
  }
}

void WrapTail(Signal& channel, std::size_t length) {
  // A tail longer than the loop wraps repeatedly: at a length of 100, sample 250 lands on 50.
  for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
}

void FadeOut(Signal& channel, std::size_t length) {
  for (std::size_t left = 0; left < length; ++left) {
    channel[length - 1 - left] *= static_cast<float>(Fade(left / (kFadeShare * length)));
  }
}

void Normalise(Stereo& sound, double peakDb) {
  float peak = 0;
  for (const Signal& channel : sound) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  if (peak == 0) throw std::runtime_error("the score is silent");
  // One gain for both channels keeps the panning. A target of -6 dB is about 0.5, so a peak of 2
  // gives 0.25.
  const auto gain = static_cast<float>(std::pow(10, peakDb / 20) / peak);
  for (Signal& channel : sound) {
    for (float& sample : channel) sample *= gain;
  }
}

}  // namespace

Stereo Mix(const Score& score) {
  const std::size_t length = ToSamples(score.seconds);
  Stereo sound;
  sound.fill(Signal(length + ToSamples(kTailSeconds)));
  for (const Track& track : score.tracks) AddTrack(sound, track);
  if (score.reverb > 0) AddReverb(sound, score.reverb, score.reverbSeconds);
  for (Signal& channel : sound) {
    RemoveRumble(channel);
    if (score.loop) {
      WrapTail(channel, length);
    } else {
      FadeOut(channel, length);
    }
    channel.resize(length);
  }
  Normalise(sound, score.peakDb);
  return sound;
}

}  // namespace Boltrix3D::Synth
