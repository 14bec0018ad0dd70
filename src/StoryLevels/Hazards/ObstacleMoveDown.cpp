/*
 * Slides an obstacle along its right axis until it is down at stopY or one of its kind has caught
 * the player. The catch sets the shared flag, then plays the effect, removes the player and fails
 * the level.
 */
#include "StoryLevels/Hazards/ObstacleMoveDown.h"

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Runtime/Time.h"
#include "Game/StoryLevel/StoryTags.h"
#include "Platform/Log.h"
#include "StoryLevels/Hazards/Death.h"

namespace Boltrix3D {

void ObstacleMoveDown::OnUpdate() {
  if (gameOver || object().Position().y <= stopY) return;
  Vec3 position = object().Position() + object().Right() * moveSpeed * Time::Delta();
  position.y = std::max(position.y, stopY);
  object().SetPosition(position);
}

void ObstacleMoveDown::OnTriggerEnter2D(Object& other) {
  if (other.tag == StoryTag::kPlayer && !std::exchange(gameOver, true)) StartRoutine(GameOver(other));
}

Routine ObstacleMoveDown::GameOver(Ref<Object> player) {
  Log::Info("GAME OVER");
  if (Object* effect = effect_.Play(player->Position())) {
    const auto* particles = effect->Get<ParticleSystem>();
    // A particle born at the very end may still live its longest lifetime, so both times are
    // added.
    effect->Destroy(particles ? particles->settings.duration + particles->settings.lifetime.high : 2);
  }
  co_await Wait::Seconds(0.2f);
  // The player may have gone during the wait.
  if (player) player->Destroy();
  co_await Death::FailAfter(1 + delayBeforeFail);
}

}  // namespace Boltrix3D
