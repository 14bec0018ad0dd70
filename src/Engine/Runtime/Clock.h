#pragma once

namespace Boltrix3D {

// Which of Time's two clocks a wait, a tween or an effect keeps to. Game time stands while the time scale is 0, as it
// is under a full-screen ad or a pause; real time runs on.
enum class Clock { Game, Real };

}  // namespace Boltrix3D
