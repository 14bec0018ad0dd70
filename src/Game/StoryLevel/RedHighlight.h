#pragma once

#include "Engine/Render/AlphaGroup.h"
#include "Engine/Tween/Tween.h"

namespace Boltrix3D {

// The red alert: a layer over the story scene that pulses while the character is in acute danger.
class RedHighlight : public Component {
 public:
  static inline Ref<RedHighlight> Instance;

  Ref<AlphaGroup> redEffect;
  bool isRedEffectRunning = false;

  void PlayRedEffect();
  void StopRedEffect();

  // For hazards, which may run in a scene that has no alert.
  static void Raise();
  static void Clear();

 private:
  void OnCreate() override { Instance = this; }

  Tween redEffectTween;
};

}  // namespace Boltrix3D
