#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace Boltrix3D::Synth {

inline constexpr int kSampleRate = 44100;

// One channel of sound; full scale is -1 to 1.
using Signal = std::vector<float>;

// Left and right, of equal length.
using Stereo = std::array<Signal, 2>;

inline std::size_t ToSamples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

// Rises from 0 to 1 with no corner at either end, so that a fade does not click.
inline double Fade(double progress) { return progress >= 1 ? 1 : progress * progress * (3 - 2 * progress); }

}  // namespace Boltrix3D::Synth
