#pragma once

#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/RigidBody2D.h"
#include "Game/Screw/Screw.h"

namespace Boltrix3D {

// A plank that screws hold in place. It swings on its last screw and falls with none.
class PlankController : public Component, public ContactListener2D {
 public:
  Ref<RigidBody2D> rb;
  std::vector<Ref<Screw>> ScrewList;  // contacts add to it
  Event<> loosened;                   // it has begun to move

  bool IsReleased() const { return isReleased; }

  void AddScrew(Screw* screw);
  void RemoveScrew(Screw* screw);
  void Release();
  // Drops the screw and lets physics have the plank, however many are left.
  void rbremove(Screw* screw);
  // Does nothing: a plank is held from its creation, and one that has moved stays loose.
  void SetStatic() {}

 private:
  void OnCreate() override { rb = object().Get<RigidBody2D>(); }
  void OnStart() override;
  void OnTriggerEnter2D(Object& other) override { AddScrew(other.GetInParents<Screw>()); }

  void Link(Screw& screw);
  void Loosen(std::optional<Vec2> pin);

  bool isReleased = false;
};

}  // namespace Boltrix3D
