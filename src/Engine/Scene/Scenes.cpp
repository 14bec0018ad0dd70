#include "Engine/Scene/Scenes.h"

#include "Engine/Runtime/Errors.h"
#include "Engine/Scene/World.h"

namespace Boltrix3D {

void Scenes::Register(std::string name, std::function<void()> build) {
  Get().builders_[std::move(name)] = std::move(build);
}

void Scenes::Load(const std::string& name) {
  if (!Get().builders_.contains(name)) throw std::invalid_argument("there is no scene named " + name);
  Get().requested_ = name;
}

bool Scenes::SwitchIfRequested() {
  if (!requested_) return false;
  std::string next = *std::exchange(requested_, std::nullopt);
  World::Get().Clear(false);
  active_ = std::move(next);
  Errors::Guard([this] { World::Build(builders_.at(active_)); });
  Errors::Guard([this] { loaded_.Raise(active_); });
  return true;
}

}  // namespace Boltrix3D
