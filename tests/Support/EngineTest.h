#pragma once

#include "Engine/Math/Vectors.h"
#include "Support/GameTest.h"

namespace Boltrix3D {

// An engine with an empty world.
class EngineTest : public GameTest {
 protected:
  void SetUp() override { Launch(); }
};

MATCHER_P2(IsWithin, tolerance, expected, "") { return glm::distance(arg, expected) <= tolerance; }

template <class Vector>
auto IsNear(Vector expected) {
  return IsWithin(1e-3f, expected);
}

}  // namespace Boltrix3D
