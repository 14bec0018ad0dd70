#pragma once

#include "Engine/Render/AlphaGroup.h"
#include "Engine/Scene/Event.h"

namespace Boltrix3D {

// The red alert: a layer over the story scene that pulses while the character is in acute danger.
class RedHighlight : public Component {
 public:
  static inline Ref<RedHighlight> Instance;

  Ref<AlphaGroup> redEffect;
  bool isRedEffectRunning = false;
  Event<> pulsed;  // each time that the layer is at its brightest

  void PlayRedEffect();
  void StopRedEffect();

  // For hazards, which may run in a scene that has no alert, and run on behind the panel of a decided level.
  static void Raise();
  static void Clear();

 private:
  void OnCreate() override { Instance = this; }
  void OnLateUpdate() override;

  float pulseFrom_ = 0;
  double pulseSeconds_ = 0;
};

}  // namespace Boltrix3D
