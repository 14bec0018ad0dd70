#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace Boltrix3D {

struct BrokenInvariant : std::logic_error {
  using std::logic_error::logic_error;
};

// What holds after every frame, whatever the player does: no error has escaped, nothing is owed, every screw is in one
// place with a slot to come, and the player has a way on.
class Invariants {
 public:
  // Throws BrokenInvariant.
  void Check();

 private:
  void CheckWayOn();

  std::map<std::string, double> stuckSince_;  // by dead end, in real time
};

}  // namespace Boltrix3D
