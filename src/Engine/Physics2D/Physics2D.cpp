/*
 * Runs the Box2D world for the enabled colliders, each of which has one Body2D in bodies_. A step
 * takes in the game's changes, simulates, notes the results, and only then finds and delivers
 * contacts. Bodies join at the end of the list with a rising serial, so it stays in the order of
 * enabling.
 */
#include "Engine/Physics2D/Physics2D.h"

#include <algorithm>

#include "Engine/Physics2D/Body2D.h"
#include "Engine/Physics2D/Contacts2D.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

namespace {

constexpr int kVelocityIterations = 6, kPositionIterations = 3;
// Busy story levels have a few hundred colliders at once. Room for them from the start keeps the list from growing
// during play, when pooled stones and drops come and go.
constexpr int kUsualBodies = 512;

b2Body* CreateGround(b2World& world) {
  const b2BodyDef fixed;
  return world.CreateBody(&fixed);
}

}  // namespace

Physics2D::Physics2D()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      ground_(CreateGround(*world_)),
      contacts_(std::make_unique<Contacts2D>()) {
  bodies_.reserve(kUsualBodies);
  recycler_.Reserve(kUsualBodies);
}

// Members are destroyed in reverse order, so the bodies leave the world before the recycler and
// the world itself go.
Physics2D::~Physics2D() = default;

Vec2 Physics2D::Gravity() { return FromBox2D(Get().world_->GetGravity()); }

void Physics2D::SetGravity(Vec2 gravity) {
  b2World& world = *Get().world_;
  world.SetGravity(ToBox2D(gravity));
  // Box2D does not apply gravity to sleeping bodies, so a resting pile would otherwise hang on
  // under the old one.
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
  b2CircleShape circle;
  circle.m_radius = radius;
  const b2Transform pose(ToBox2D(centre), b2Rot(0));
  std::vector<Ref<Collider2D>> found;
  for (const auto& body : Get().bodies_) {
    if (!(layers & MaskOf(body->collider().object().layer))) continue;
    // The body may not exist yet, or its object may have moved since the last step.
    body->FollowObject();
    if (body->Overlaps(circle, pose)) found.emplace_back(body->collider());
  }
  return found;
}

void Physics2D::Add(Collider2D& collider) { bodies_.push_back(recycler_.Make(collider, *ground_, ++lastSerial_)); }

void Physics2D::Remove(const Collider2D& collider) {
  std::erase_if(bodies_, [&](const auto& body) { return &body->collider() == &collider; });
  // Comes after the erasure, because the listeners it calls may add or remove colliders
  // themselves.
  contacts_->EndAllOf(collider);
}

void Physics2D::Step(float seconds) {
  if (bodies_.empty()) return;
  for (const auto& body : bodies_) body->FollowObject();
  world_->Step(seconds, kVelocityIterations, kPositionIterations);
  for (const auto& body : bodies_) body->NoteStep();
  contacts_->Find(bodies_);
  // Last, when no loop over bodies_ is running, since listeners may change that list.
  contacts_->Deliver();
}

void Physics2D::ShowPoses(float fraction) {
  for (const auto& body : bodies_) body->ShowPose(fraction);
}

}  // namespace Boltrix3D
