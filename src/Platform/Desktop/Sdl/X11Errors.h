#pragma once

namespace Boltrix3D {

// Left alone, Xlib ends the process at the first request that the server rejects, as happens with a broken graphics
// driver. This makes such errors log lines, so that the game lives to tell the player what is missing.
void SurviveX11Errors();

}  // namespace Boltrix3D
