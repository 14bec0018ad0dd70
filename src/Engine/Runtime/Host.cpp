#include "Engine/Runtime/Host.h"

#include "Platform/AudioOutput.h"

namespace Boltrix3D {

void Host::SetAudioPaused(bool paused) {
  Get().audioPaused_ = paused;
  services().audio->SetPaused(paused);
}

}  // namespace Boltrix3D
