/*
 * Sounds a prop's clip while the level is undecided, and adds vibration and a camera shake for a
 * jolt.
 */
#include "StoryLevels/Props/SoundCue.h"

#include "Core/SoundHandler.h"
#include "Engine/Render/Camera.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Game/StoryLevel/StoryLevelHandler.h"

namespace Boltrix3D {

void SoundCue::Play() {
  // The exchange stores the present time and yields the former one; equal times mean this cue has
  // already sounded.
  if (StoryLevelHandler::IsDecided() || std::exchange(playedAt_, Time::Now()) == Time::Now()) return;
  SoundHandler::Instance->sfxSource->PlayOneShot(clip_);
}

void Jolt::OnStart() {
  if (StoryLevelHandler::IsDecided()) return;
  Play();
  SoundHandler::Instance->TriggerVibrationNope();
  shake_.Start(Camera::Main()->object(), {.strength = {strength, strength, 0}, .vibrations = 24}, 0.4f);
}

void Jolt::OnLateUpdate() { shake_.Step(Time::Delta()); }

}  // namespace Boltrix3D
