#pragma once

#include "sound/Signal.h"

namespace Boltrix3D::Synth {

// Adds `amount` of a warm room that falls by 60 dB in `seconds`. The caller leaves space for the tail.
void AddReverb(Stereo& sound, double amount, double seconds);

}  // namespace Boltrix3D::Synth
