/*
 * Records the pause and passes it on, dropping the exception for clicks when unpaused.
 */
#include "Engine/Runtime/Host.h"

#include "Platform/AudioOutput.h"

namespace Boltrix3D {

void Host::SetAudioPaused(bool paused, bool clicksHeard) {
  Get().audioPaused_ = paused;
  Get().clicksHeard_ = paused && clicksHeard;
  services().audio->SetPaused(paused);
}

}  // namespace Boltrix3D
