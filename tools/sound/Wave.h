#pragma once

#include <filesystem>

#include "sound/Signal.h"

namespace Boltrix3D::Synth {

// Writes a 16-bit WAV file, or throws.
void WriteWave(const std::filesystem::path& file, const Stereo& sound);

}  // namespace Boltrix3D::Synth
