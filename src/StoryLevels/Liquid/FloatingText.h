#pragma once

#include "Engine/UI/Label.h"

namespace Boltrix3D {

// A text that drifts away from where it is shown and fades out in half a second, and is put away after its lifetime.
class FloatingText : public Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  // Starts again from the beginning, at full strength.
  void Rise(Vec3 start, Vec3 drift, float lifetime);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Show();

  Vec3 start_{0}, drift_{0};
  float elapsed_ = 0, lifetime_ = 0, startAlpha_ = 1;
};

}  // namespace Boltrix3D
