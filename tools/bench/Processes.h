#pragma once

#include "bench/Subjects.h"

namespace Boltrix3D {

// Figures that only a process of its own can give.

// From starting the driver to its first drawn frame.
double LaunchSeconds();

// Of a driver that goes there from the menu and draws it.
double PeakMegabytes(const Subject& subject);

// The share of one core that the game's own main loop uses while it is in the background.
double MinimisedLoad();

}  // namespace Boltrix3D
