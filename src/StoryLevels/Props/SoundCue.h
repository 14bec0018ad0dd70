#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Tween/Tweens.h"

namespace Boltrix3D {

// The sound of a prop. It is silent behind the panel of a decided level.
class SoundCue : public Component {
 public:
  explicit SoundCue(AudioClip clip) : clip_(std::move(clip)) {}

  // Many calls in one frame are heard once.
  void Play();

 private:
  AudioClip clip_;
  double playedAt_ = -1;
};

// A blow that is heard, felt, and seen to shake the picture, as soon as its object is shown.
class Jolt : public SoundCue {
 public:
  using SoundCue::SoundCue;

  float strength = 0.06f;  // of the shake, in world units

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  Tweens::PositionShake shake_;
};

}  // namespace Boltrix3D
