/*
 * Builds the whole WAV file in memory as nested byte strings, then writes it at once. WriteWave
 * interleaves the channels, and each chunk's length is taken from its finished body, so inner
 * chunks are built first.
 */
#include "sound/Wave.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Boltrix3D::Synth {
namespace {

constexpr int kChannels = 2;
constexpr int kSampleBytes = 2;
constexpr int kUncompressed = 1;

// Lowest byte first: 44100 in 4 bytes gives 44 AC 00 00 in hex, and -2 in 2 bytes gives FE FF.
std::string LittleEndian(std::int64_t value, int bytes) {
  std::string result;
  for (int i = 0; i < bytes; ++i) result += static_cast<char>(value >> (8 * i));
  return result;
}

std::string Chunk(const std::string& name, const std::string& body) {
  return name + LittleEndian(std::ssize(body), 4) + body;
}

}  // namespace

void WriteWave(const std::filesystem::path& file, const Stereo& sound) {
  constexpr int kFrameBytes = kChannels * kSampleBytes;
  const std::string format = LittleEndian(kUncompressed, 2) + LittleEndian(kChannels, 2) +
                             LittleEndian(kSampleRate, 4) + LittleEndian(kSampleRate * kFrameBytes, 4) +
                             LittleEndian(kFrameBytes, 2) + LittleEndian(8 * kSampleBytes, 2);
  std::string samples;
  for (std::size_t i = 0; i < sound[0].size(); ++i) {
    for (const Signal& channel : sound) {
      // Clamping comes first, as a louder sample would wrap round in 16 bits: 1.5 becomes 32767.
      samples += LittleEndian(std::lround(std::clamp(channel[i], -1.f, 1.f) * INT16_MAX), kSampleBytes);
    }
  }

  std::ofstream stream(file, std::ios::binary);
  // The flush makes a failed write of buffered bytes show in the check below.
  stream << Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples)) << std::flush;
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace Boltrix3D::Synth
