#pragma once

namespace Boltrix3D {

// Who is looking at the house ads. All but a person are scripts, which wait for no tap and skip the dull part.
enum class Audience {
  Person,
  WatchesToTheEnd,
  ClosesEarly,
  Unreachable,  // every load fails
};

}  // namespace Boltrix3D
