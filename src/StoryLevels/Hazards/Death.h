#pragma once

#include "Core/ActionManager.h"
#include "Engine/Scene/Template.h"

namespace Boltrix3D::Death {

// What the hazards have in common when they catch the character.

// The copy of an effect that plays where the character is caught. It is made, switched off, when the hazard starts:
// made when it is needed, it would allocate in a frame of play.
class ReadyEffect {
 public:
  void Make(const Template& effect);
  // Switches the copy on there and plays its particles; null without an effect. A second call makes another copy.
  Object* Play(Vec3 position);

 private:
  Template effect_;
  Ref<Object> ready_;
};

// Waits on game time, then loses the level. A win in the meantime does not call it off.
Routine FailAfter(float seconds);

}  // namespace Boltrix3D::Death
