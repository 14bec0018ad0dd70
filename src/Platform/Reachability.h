#pragma once

namespace Boltrix3D {

class Reachability {
 public:
  virtual ~Reachability() = default;

  // Whether there is a network to try; no promise that any server answers.
  virtual bool IsOnline() const = 0;
};

}  // namespace Boltrix3D
