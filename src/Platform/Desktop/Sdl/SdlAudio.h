#pragma once

#include <memory>

#include "Platform/AudioOutput.h"

namespace Boltrix3D {

// The sound device, or silence where there is none. A headless one mixes into nothing.
std::shared_ptr<AudioOutput> OpenSdlAudio(bool headless);

}  // namespace Boltrix3D
