#pragma once

#include "Engine/Physics/Collider.h"

namespace Boltrix3D {

// A box that reports, at each physics step, the 3D colliders that have entered it. Neither side needs a body. A
// collider counts by its extent along the box's own axes, which is exact for a box that is turned the same way.
class Trigger : public Component {
 public:
  explicit Trigger(Box box);

  Event<Object&> entered;

 private:
  void OnFixedUpdate() override;
  bool Reaches(const Collider& collider) const;

  Box box_;
  std::vector<Ref<Collider>> before_, inside_;
};

}  // namespace Boltrix3D
