/*
 * Once a frame, moves each tween that is not a step on by its own clock's delta, then drops the
 * nodes that have ended; steps advance only through their sequence's PlayTo.
 */
#include "Engine/Tween/TweenPlayer.h"

#include "Engine/Runtime/Errors.h"
#include "Engine/Runtime/Time.h"

namespace Boltrix3D {

void TweenPlayer::KillAll(const Entity& target) {
  for (const auto& node : nodes_)
    if (!node->isStep && node->target.get() == &target) node->killed = true;
}

void TweenPlayer::Step() {
  // Tweens made by a callback wait for the next frame.
  for (std::size_t i = 0, count = nodes_.size(); i < count; ++i) {
    TweenNode& node = *nodes_[i];
    if (node.isStep) continue;
    try {
      node.PlayTo(node.elapsed += Time::Delta(node.clock));
    } catch (...) {
      // Killed, so that the erase below drops it and it does not throw again next frame.
      node.killed = true;
      Errors::Report(std::current_exception());
    }
  }
  std::erase_if(nodes_, [](const auto& node) { return node->isStep || !node->IsPlaying(); });
}

}  // namespace Boltrix3D
