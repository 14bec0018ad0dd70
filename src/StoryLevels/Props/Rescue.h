#pragma once

#include "Engine/Animation/Animator.h"
#include "Game/StoryLevel/PlankController.h"

namespace Boltrix3D {

// The character's feelings, and its escape as soon as the last plank is out of the way. That is a second before the
// last box closes, so the player sees it before the win panel comes.
class Rescue : public Component {
 public:
  Ref<Object> body;      // what the hazards catch; it is switched off by the escape
  Ref<Animator> puppet;  // its look, with the parameters "isAfraid", "isPanic" and "isSafe"
  std::vector<Ref<PlankController>> planks;
  Vec3 safePlace{0};
  Event<> escaped;
  bool isCaught = false;  // set by whatever shows its end

  bool HasEscaped() const { return hasEscaped_; }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void Escape();

  float elapsed_ = 0;
  bool hasEscaped_ = false;
};

}  // namespace Boltrix3D
