/*
 * Drives the animator in two ways: a shield flag that follows stone contacts, and an idle state
 * played at the start.
 */
#include "StoryLevels/Props/CharacterAnimation.h"

#include "Engine/Scene/Object.h"
#include "Game/StoryLevel/StoryTags.h"
#include "Platform/Log.h"

namespace Boltrix3D {

void PlayerTriggerStone::OnStart() {
  if (!animator) animator = object().Get<Animator>();
}

void PlayerTriggerStone::SetShield(const Object& other, bool active) {
  // Stay contacts repeat, so only changes pass. If one of two stones leaves, the other's next stay
  // contact raises the shield again.
  if (other.tag != StoryTag::kStone || std::exchange(isShieldActive, active) == active) return;
  Log::Write(Log::Level::Info, active ? "Stone touch 🪨 → Shield ON" : "Stone leave ❌ → Shield OFF");
  animator->SetBool("isShield", active);
}

void PlayIdle::OnStart() {
  animator = object().Get<Animator>();
  Log::Info("Animator component found: {}", animator ? "True" : "False");
  animator->Play("Idle");
}

}  // namespace Boltrix3D
