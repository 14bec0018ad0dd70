#include "Engine/Physics/SimulatedBody.h"

#include <algorithm>
#include <numeric>

#include "Engine/Physics/Bullet.h"

namespace Boltrix3D {

namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
constexpr float kMargin = 0.015f;

// Hulls are simulated a little smaller than they look, so that parts which lie flush can slide without chattering.
Collider::Hull Shrunk(Collider::Hull hull) {
  // The cap holds per axis. A point 1 from the centre moves in by 0.045, while one only 0.05 away
  // moves by 0.04 and stays on its own side, so thin hulls never turn inside out.
  constexpr float kMostShrink = 0.045f;
  const Vec3 centre = std::accumulate(hull.begin(), hull.end(), Vec3(0)) / static_cast<float>(hull.size());
  for (Vec3& point : hull) point -= glm::clamp((point - centre) * 0.8f, -kMostShrink, kMostShrink);
  return hull;
}

// Bullet wants the share of the speed that is lost in a second.
float DampingOf(float rate) { return 1 - std::exp(-rate); }

HingeJoint* FirstRunningHinge(const Object& object) {
  for (const auto& component : object.Components())
    if (auto* hinge = dynamic_cast<HingeJoint*>(component.get()); hinge && hinge->IsRunning()) return hinge;
  return nullptr;
}

struct TouchTest : btCollisionWorld::ContactResultCallback {
  bool touching = false;

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet reports overlap as a negative distance, so a gap just under 0.002 counts too, and one
    // such point is enough.
    touching |= point.getDistance() < 0.002f;
    return 0;
  }
};

}  // namespace

SimulatedBody::Setup SimulatedBody::Setup::Of(const RigidBody& body) {
  const Object& object = body.object();
  auto* collider = object.Get<Collider>();
  return {object.Parent(), collider && collider->IsRunning() ? collider : nullptr,
          body.isKinematic ? nullptr : FirstRunningHinge(object), !body.isKinematic};
}

SimulatedBody::SimulatedBody(btDiscreteDynamicsWorld& world, RigidBody& owner, const SimulatedBody* previous)
    : world_(world),
      owner_(owner),
      setup_(Setup::Of(owner)),
      shape_(false),
      poseBefore_(ToBullet(owner.object().LocalPosition(), owner.object().LocalRotation())) {
  BuildShape();
  // Bullet takes a body without mass as immovable, and its inertia then stays zero.
  const float mass = setup_.moves ? owner.mass : 0;
  btVector3 inertia(0, 0, 0);
  if (setup_.moves) shape_.calculateLocalInertia(mass, inertia);
  body_ = std::make_unique<btRigidBody>(mass, nullptr, &shape_, inertia);
  body_->setCenterOfMassTransform(poseBefore_);
  body_->setUserPointer(this);
  body_->setFriction(0.2f);
  body_->setRestitution(0.3f);
  // A rate of 1 per second becomes a loss of 1 - 1/e, about 0.63 of the speed in a second; a rate
  // of 0 loses nothing.
  body_->setDamping(DampingOf(owner.linearDamping), DampingOf(owner.angularDamping));
  // A sleeping body would not notice that BeforeStep has turned its gravity, so it is never
  // allowed to sleep.
  body_->setActivationState(DISABLE_DEACTIVATION);
  if (previous && setup_.moves) {
    // From the old parent's space to the world, then into the new parent's. If only the new parent
    // is turned, by 90 degrees about z, a velocity along x becomes one along -y.
    const Quat toNewParent = glm::conjugate(ParentRotation()) * previous->ParentRotation();
    body_->setLinearVelocity(ToBullet(toNewParent * FromBullet(previous->body_->getLinearVelocity())));
    body_->setAngularVelocity(ToBullet(toNewParent * FromBullet(previous->body_->getAngularVelocity())));
  }
  world_.addRigidBody(body_.get());

  if (!setup_.hinge) return;
  // With one body given, Bullet fixes the other end of the hinge where the anchor lies now, so the
  // pose must already be set.
  hinge_ = std::make_unique<btHingeConstraint>(*body_, ToBullet(setup_.hinge->anchor), ToBullet(setup_.hinge->axis));
  world_.addConstraint(hinge_.get());
}

SimulatedBody::~SimulatedBody() {
  // The constraint refers to the body, so it leaves the world first.
  if (hinge_) world_.removeConstraint(hinge_.get());
  world_.removeRigidBody(body_.get());
}

void SimulatedBody::BuildShape() {
  if (setup_.collider)
    for (const Collider::Hull& hull : setup_.collider->Hulls()) hulls_.push_back(MakeHullShape(Shrunk(hull), kMargin));
  // Even a body that collides with nothing needs a bulk for its inertia.
  if (hulls_.empty()) hulls_.push_back(std::make_unique<btSphereShape>(0.5f));
  // The compound only points at its children, and hulls_ keeps them alive. Their points are
  // already in the object's space, hence no offset.
  for (const auto& hull : hulls_) shape_.addChildShape(btTransform::getIdentity(), hull.get());
}

// Gives the same answer from either side: a pair that passes through is noted by one of the two
// only, so both lists are searched.
bool SimulatedBody::CollidesWith(const SimulatedBody& other) const {
  const auto passesThrough = [](const SimulatedBody& one, const SimulatedBody& another) {
    return std::ranges::count(one.passesThrough_, Ref<RigidBody>(another.owner_)) > 0;
  };
  return (setup_.moves || other.setup_.moves) && setup_.collider && other.setup_.collider &&
         setup_.parent == other.setup_.parent && !passesThrough(*this, other) && !passesThrough(other, *this);
}

void SimulatedBody::PassThroughIfSunkIn(const SimulatedBody& other) {
  if (&other == this || !CollidesWith(other)) return;
  TouchTest test;
  world_.contactPairTest(body_.get(), other.body_.get(), test);
  if (test.touching) passesThrough_.emplace_back(other.owner_);
}

void SimulatedBody::BeforeStep() {
  if (!setup_.moves) return;
  // When several steps run before a pose is shown, only the start of the last one is kept.
  poseBefore_ = body_->getWorldTransform();
  // With the parent upside down, (0, -9.81, 0) becomes (0, 9.81, 0) in its space.
  body_->setGravity(ToBullet(owner_.useGravity ? glm::conjugate(ParentRotation()) * kGravity : Vec3(0)));
}

void SimulatedBody::ShowPose(float fraction) const {
  // The owner's flag is checked beside the set-up, as it may have changed since the set-up was
  // taken.
  Object& object = owner_.object();
  // After a change of parent the simulated pose is in the wrong space until the next step.
  if (!setup_.moves || owner_.isKinematic || setup_.parent != object.Parent()) return;
  const btTransform& pose = body_->getWorldTransform();
  // Set before the position, which for a hinge is the pivot minus the turned anchor. With the
  // pivot at (0, 2, 0) and the anchor at (0, 1, 0), an unturned object sits at (0, 1, 0), and one
  // turned by 180 degrees about z at (0, 3, 0).
  object.SetLocalRotation(glm::slerp(FromBullet(poseBefore_.getRotation()), FromBullet(pose.getRotation()), fraction));
  if (!hinge_)
    return object.SetLocalPosition(
        glm::mix(FromBullet(poseBefore_.getOrigin()), FromBullet(pose.getOrigin()), fraction));
  // The solver lets a hinge give a little; shown like that, the screw it stands for would wobble.
  object.SetLocalPosition(FromBullet(hinge_->getBFrame().getOrigin()) -
                          object.LocalRotation() * FromBullet(hinge_->getAFrame().getOrigin()));
}

}  // namespace Boltrix3D
