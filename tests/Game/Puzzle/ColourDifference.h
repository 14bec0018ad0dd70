#pragma once

#include "Engine/Math/Color.h"

namespace Boltrix3D {

// CIE L*a*b*, under daylight.
struct Lab {
  double L = 0, a = 0, b = 0;
};

// From an sRGB colour.
Lab ToLab(Color color);

// How different two colours look to a person (CIEDE2000): about 1 is the least that can be seen side by side, and
// pairs below about 10 are easily mistaken for each other at a glance.
double Ciede2000(Lab one, Lab two);

}  // namespace Boltrix3D
