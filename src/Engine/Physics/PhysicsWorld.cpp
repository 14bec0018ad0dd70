/*
 * Runs one Bullet world for the registered rigid bodies. Step first settles which bodies need a
 * simulated counterpart, then lets each counterpart prepare, then advances the world; ShowPoses
 * passes its fraction to the same counterparts. A body is simulated only while some body under the
 * same parent is not kinematic.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>

#include "Engine/Physics/SimulatedBody.h"

namespace Boltrix3D {

namespace {

// All bodies share one Bullet world, each in its own parent's coordinates; this keeps strangers apart.
class SiblingDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;

  // Bullet asks this before it tests a pair. Every object in the world must carry its
  // SimulatedBody as the user pointer.
  bool needsCollision(const btCollisionObject* one, const btCollisionObject* other) override {
    const auto bodyOf = [](const btCollisionObject* object) {
      return static_cast<SimulatedBody*>(object->getUserPointer());
    };
    return bodyOf(one)->CollidesWith(*bodyOf(other));
  }
};

// Bullet reserves these pools up front, so counts below its defaults save memory.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

}  // namespace

// The order matters: the world points to the four members before it, so it must be built last and
// destroyed first.
struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  SiblingDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {
  bullet_->world.getSolverInfo().m_numIterations = 20;
  // Only active objects then have their bounding boxes refreshed in each step.
  bullet_->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(RigidBody& body) { entries_.push_back({&body}); }

void PhysicsWorld::Remove(const RigidBody& body) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.body == &body; });
}

void PhysicsWorld::Step(float seconds) {
  if (!RefreshSimulatedBodies()) return;
  for (const Entry& entry : entries_)
    if (entry.simulated) entry.simulated->BeforeStep();
  // With no substeps allowed, Bullet advances once by exactly `seconds` instead of dividing the
  // time itself.
  bullet_->world.stepSimulation(seconds, 0);
}

void PhysicsWorld::ShowPoses(float fraction) const {
  for (const Entry& entry : entries_)
    if (entry.simulated) entry.simulated->ShowPose(fraction);
}

bool PhysicsWorld::RefreshSimulatedBodies() {
  // Parents are gathered first, since a kinematic body may stand in the list before the moving
  // sibling that makes it needed.
  busyParents_.clear();
  for (const Entry& entry : entries_)
    if (!entry.body->isKinematic) busyParents_.push_back(entry.body->object().Parent());

  for (Entry& entry : entries_) {
    const bool needed = std::ranges::count(busyParents_, entry.body->object().Parent()) > 0;
    entry.fresh = needed && (!entry.simulated || entry.simulated->setup() != SimulatedBody::Setup::Of(*entry.body));
    // The old counterpart is handed to the new one, and is destroyed only after that has been
    // built.
    if (entry.fresh)
      entry.simulated = std::make_unique<SimulatedBody>(bullet_->world, *entry.body, entry.simulated.get());
    if (!needed) entry.simulated.reset();
  }

  // This needs a pass of its own: during the one above, later entries could still hold
  // counterparts about to be replaced or dropped.
  for (const Entry& entry : entries_) {
    if (!entry.fresh || !entry.simulated->setup().moves) continue;
    for (const Entry& other : entries_)
      if (other.simulated) entry.simulated->PassThroughIfSunkIn(*other.simulated);
  }
  return !busyParents_.empty();
}

}  // namespace Boltrix3D
