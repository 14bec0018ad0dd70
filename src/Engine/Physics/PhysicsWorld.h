#pragma once

#include <memory>
#include <vector>

#include "Engine/Runtime/Subsystem.h"

namespace Boltrix3D {

class RigidBody;
class SimulatedBody;

// Steps the 3D rigid bodies. Only those that move, and their siblings, cost anything.
class PhysicsWorld : public Subsystem<PhysicsWorld> {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  void Add(RigidBody& body);
  void Remove(const RigidBody& body);

  void Step(float seconds);
  // Moves the objects between the last two steps, so that motion is smooth at any frame rate.
  void ShowPoses(float fraction) const;

 private:
  struct Bullet;

  struct Entry {
    RigidBody* body = nullptr;
    std::unique_ptr<SimulatedBody> simulated;
    bool fresh = false;  // simulated anew in this step
  };

  // False when nothing moves.
  bool RefreshSimulatedBodies();

  std::unique_ptr<Bullet> bullet_;
  std::vector<Entry> entries_;
  std::vector<const void*> busyParents_;
};

}  // namespace Boltrix3D
