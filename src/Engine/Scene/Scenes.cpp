/*
 * Keeps scene recipes by name and changes scene in two steps. Load only notes a name, the last one
 * winning; Switch then empties the world, builds the scene and raises the event, even if the build
 * fails.
 */
#include "Engine/Scene/Scenes.h"

#include "Engine/Assets/Atlases.h"
#include "Engine/Runtime/Errors.h"
#include "Engine/Scene/World.h"

namespace Boltrix3D {

void Scenes::Register(std::string name, std::function<void()> build, std::vector<std::string> artGroups) {
  Get().recipes_[std::move(name)] = {std::move(build), std::move(artGroups)};
}

const Scenes::Recipe& Scenes::RecipeOf(const std::string& name) {
  const auto found = Get().recipes_.find(name);
  if (found == Get().recipes_.end()) throw std::invalid_argument("there is no scene named " + name);
  return found->second;
}

void Scenes::Load(const std::string& name) {
  RecipeOf(name);  // so that a wrong name fails its caller, and not the end of the frame
  Get().requested_ = name;
}

void Scenes::LoadInBackground(const std::string& name) {
  Get().readAhead_ = Atlases::Get().ReadAhead(RecipeOf(name).artGroups);
}

void Scenes::Switch() {
  // Taken out first, so that a Load during the build or from a handler stays as a new request.
  std::string next = std::exchange(requested_, std::nullopt).value();
  World::Get().Clear(false);
  active_ = std::move(next);
  Errors::Guard([this] { World::Build(RecipeOf(active_).build); });
  readAhead_.clear();
  Errors::Guard([this] { loaded_.Raise(active_); });
}

}  // namespace Boltrix3D
