#pragma once

#include "Engine/Render/PaintState.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Boltrix3D {

// Lets a pop-up leave with motion. Its panel closes at once, as far as the game is concerned: its components stop and
// presses reach what lies behind it. Only its picture lingers, fading and shrinking, also while the game is paused.
class PopupExit : public Component {
 public:
  static constexpr float kSeconds = 0.15f;

 private:
  static constexpr float kShrink = 0.2f;  // of its size, by the time it has gone

  void OnEnable() override;
  void OnDisable() override;
  bool IsLeaving() const override { return exit_.IsPlaying(); }
  bool CanLeave() const override { return true; }
  void AdjustPaint(PaintState& state) const override { state.alpha *= alpha_; }

  // A pop-up rests at full size, whatever was growing it when it closed.
  void Settle();

  Tween exit_;
  float alpha_ = 1;
};

}  // namespace Boltrix3D
