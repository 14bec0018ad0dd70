#pragma once

#include "sound/Score.h"
#include "sound/Signal.h"

namespace Boltrix3D::Synth {

// Plays a score. An effect ends in silence; whatever rings past the end of a loop is heard at its start.
Stereo Mix(const Score& score);

}  // namespace Boltrix3D::Synth
