/*
 * Shares ownership of the nodes that are playing, which is what keeps a tween going once its last
 * handle is gone.
 */
#pragma once

#include "Engine/Runtime/Subsystem.h"
#include "Engine/Tween/TweenNode.h"

namespace Boltrix3D {

// Advances every tween once a frame.
class TweenPlayer : public Subsystem<TweenPlayer> {
 public:
  void Add(std::shared_ptr<TweenNode> node) { nodes_.push_back(std::move(node)); }
  void KillAll(const Entity& target);
  void Step();
  void Clear() { nodes_.clear(); }

 private:
  std::vector<std::shared_ptr<TweenNode>> nodes_;
};

}  // namespace Boltrix3D
