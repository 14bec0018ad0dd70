#include "sound/Reverb.h"

namespace Boltrix3D::Synth {
namespace {

// Delays in samples. They are primes, so that echoes seldom fall together and ring.
constexpr std::array<std::size_t, 8> kEchoDelays = {1087, 1181, 1259, 1361, 1453, 1543, 1627, 1733};
constexpr std::array<std::size_t, 3> kScatterDelays = {523, 367, 199};
constexpr std::size_t kRightOffset = 29;  // the ears hear different rooms, which gives width

// Adds a train of echoes to `room`, each one duller than the last.
void AddEchoes(Signal& room, const Signal& dry, std::size_t delay, double seconds) {
  constexpr float kBrightness = 0.55f;
  const auto feedback = static_cast<float>(std::pow(0.001, static_cast<double>(delay) / kSampleRate / seconds));
  Signal line(delay);
  float dulled = 0;
  for (std::size_t i = 0; i < dry.size(); ++i) {
    float& slot = line[i % delay];
    dulled += kBrightness * (slot - dulled);
    room[i] += dulled / kEchoDelays.size();
    slot = dry[i] + feedback * dulled;
  }
}

// An all-pass filter: smears each echo in time without colouring it.
void Scatter(Signal& room, std::size_t delay) {
  constexpr float kFeedback = 0.5f;
  Signal line(delay);
  for (std::size_t i = 0; i < room.size(); ++i) {
    float& slot = line[i % delay];
    const float delayed = slot;
    slot = room[i] + kFeedback * delayed;
    room[i] = delayed - kFeedback * slot;
  }
}

}  // namespace

void AddReverb(Stereo& sound, double amount, double seconds) {
  std::size_t offset = 0;
  for (Signal& channel : sound) {
    Signal room(channel.size());
    for (const std::size_t delay : kEchoDelays) AddEchoes(room, channel, delay + offset, seconds);
    for (const std::size_t delay : kScatterDelays) Scatter(room, delay + offset);
    for (std::size_t i = 0; i < channel.size(); ++i) channel[i] += static_cast<float>(amount) * room[i];
    offset += kRightOffset;
  }
}

}  // namespace Boltrix3D::Synth
