#pragma once

#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// A developer's aid, in no scene: logs how long one GET takes.
class APISpeedTest : public Component {
 public:
  Task<> Measure(std::string address);
};

}  // namespace Boltrix3D
