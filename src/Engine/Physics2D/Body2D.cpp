/*
 * Keeps a Box2D body in step with a collider and the RigidBody2D that may sit beside it.
 * FollowObject carries the game's changes in before a step and creates the body on its first call;
 * NoteStep reads the result, and ShowPose blends the last two steps onto the object. The matrix in
 * shown_ ties these together: an object found elsewhere was moved by the game, and its body is
 * teleported there.
 */
#include "Engine/Physics2D/Body2D.h"

#include <utility>

#include "Engine/Scene/Object.h"

namespace Boltrix3D {

namespace {

void AddFixture(b2Body& body, const Collider2D& collider) {
  const Vec2 scale = collider.object().Scale();
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2FixtureDef fixture;
  if (collider.shape.corners.empty()) {
    // A circle cannot be stretched, so x alone sets its size, and a mirrored object still gets a
    // positive radius.
    circle.m_radius = collider.shape.radius * glm::abs(scale.x);
    fixture.shape = &circle;
  } else {
    std::vector<b2Vec2> corners;
    for (const Vec2 corner : collider.shape.corners) corners.push_back(ToBox2D(corner * scale));
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    fixture.shape = &polygon;
  }
  fixture.isSensor = collider.isTrigger;
  fixture.density = collider.density;
  fixture.friction = collider.friction;
  fixture.restitution = collider.bounciness;
  fixture.filter.categoryBits = static_cast<uint16>(MaskOf(collider.object().layer));
  fixture.filter.maskBits = static_cast<uint16>(collider.meets);
  // Box2D copies the shape, so the local ones need not outlive this call.
  body.CreateFixture(&fixture);
}

}  // namespace

Body2D::~Body2D() {
  // Box2D destroys the fixture and any joints along with the body. There is none if FollowObject
  // was never called.
  if (body_) body_->GetWorld()->DestroyBody(body_);
}

void Body2D::FollowObject() {
  if (!body_) return Create();
  if (collider_.object().Matrix() != shown_) Teleport();
  if (rigidBody_) FollowRigidBody();
}

void Body2D::Create() {
  const Object& object = collider_.object();
  rigidBody_ = object.Get<RigidBody2D>();
  hasListeners_ = object.Get<ContactListener2D>() != nullptr;

  b2BodyDef definition;
  definition.type = b2_kinematicBody;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  body_ = ground_.GetWorld()->CreateBody(&definition);
  // Placed before the rail is made, since the rail is anchored at the body's position.
  Teleport();
  AddFixture(*body_, collider_);
  if (!rigidBody_) return;

  body_->SetLinearDamping(rigidBody_->linearDamping);
  body_->SetAngularDamping(rigidBody_->angularDamping);
  if (rigidBody_->onVerticalRail) {
    b2PrismaticJointDef rail;
    rail.Initialize(&ground_, body_, body_->GetPosition(), {0, 1});
    body_->GetWorld()->CreateJoint(&rail);
  }
  FollowRigidBody();
}

void Body2D::Teleport() {
  const Object& object = collider_.object();
  const Vec3 right = object.Right();
  // Both poses are the new one, so ShowPose does not sweep across the jump. A right vector of (0,
  // 1) gives an angle of pi / 2.
  previous_ = current_ = {Vec2(object.Position()), glm::atan(right.y, right.x)};
  shown_ = object.Matrix();
  body_->SetTransform(ToBox2D(current_), current_.z);
  // Awake, it also wakes whatever rested on it.
  body_->SetAwake(true);
}

void Body2D::FollowRigidBody() {
  RigidBody2D& wanted = *rigidBody_;
  const bool dynamic = wanted.type == RigidBody2D::Type::Dynamic;
  body_->SetType(dynamic ? b2_dynamicBody : b2_kinematicBody);
  // Zeroing the wanted velocity makes the comparisons below stop a body that was moving when its
  // type changed.
  if (!dynamic) wanted.Halt();
  // Setting an unchanged velocity would keep a body from ever falling asleep.
  if (wanted.velocity != FromBox2D(body_->GetLinearVelocity())) body_->SetLinearVelocity(ToBox2D(wanted.velocity));
  // Compared in degrees, converted just as in NoteStep, so a value the game left alone matches
  // exactly.
  if (wanted.angularVelocity != glm::degrees(body_->GetAngularVelocity()))
    body_->SetAngularVelocity(glm::radians(wanted.angularVelocity));

  // Stores the new pin and compares the old one with it, so the joint is rebuilt only when the pin
  // has changed.
  if (std::exchange(pin_, wanted.pin) == wanted.pin) return;
  if (hinge_) body_->GetWorld()->DestroyJoint(std::exchange(hinge_, nullptr));
  if (!pin_) return;
  b2RevoluteJointDef hinge;
  hinge.Initialize(&ground_, body_, ToBox2D(*pin_));
  hinge_ = body_->GetWorld()->CreateJoint(&hinge);
}

bool Body2D::Overlaps(const b2Shape& shape, const b2Transform& pose) const {
  // One fixture is all there is to test, as AddFixture is called once for a body.
  return b2TestOverlap(body_->GetFixtureList()->GetShape(), 0, &shape, 0, body_->GetTransform(), pose);
}

void Body2D::NoteStep() {
  previous_ = std::exchange(current_, {FromBox2D(body_->GetPosition()), body_->GetAngle()});
  if (!rigidBody_) return;
  // Written back so that FollowRigidBody can tell a velocity set by the game from the body's own.
  rigidBody_->velocity = FromBox2D(body_->GetLinearVelocity());
  rigidBody_->angularVelocity = glm::degrees(body_->GetAngularVelocity());
}

void Body2D::ShowPose(float fraction) {
  Object& object = collider_.object();
  if (!body_ || !IsDynamic() || object.Matrix() != shown_) return;
  // Box2D's angle runs on past a full turn instead of wrapping, so a plain blend never spins the
  // long way round.
  const Vec3 pose = previous_ + (current_ - previous_) * fraction;
  object.SetPosition({Vec2(pose), object.Position().z});
  object.SetRotation(glm::angleAxis(pose.z, kForward));
  // Without this the next FollowObject would take the blended pose for a move by the game.
  shown_ = object.Matrix();
}

}  // namespace Boltrix3D
