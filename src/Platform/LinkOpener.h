#pragma once

#include <string>

namespace Boltrix3D {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

  // Hands an https, http or mailto link to the player's browser or mail program. Anything else is refused and logged.
  virtual bool Open(const std::string& link) = 0;
};

}  // namespace Boltrix3D
