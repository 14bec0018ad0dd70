#pragma once

#include "Platform/Reachability.h"

namespace Boltrix3D {

// Online means that a network interface other than loopback is up. Nothing is sent to find that out.
class InterfaceReachability final : public Reachability {
 public:
  bool IsOnline() const override;
};

}  // namespace Boltrix3D
