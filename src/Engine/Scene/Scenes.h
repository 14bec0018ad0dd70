#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Runtime/Subsystem.h"
#include "Engine/Scene/Event.h"

namespace Boltrix3D {

class Texture;

// The scenes by name. One is loaded at a time; a scene is a function that builds its objects.
class Scenes : public Subsystem<Scenes> {
 public:
  // `artGroups` is what LoadInBackground reads ahead for it.
  static void Register(std::string name, std::function<void()> build, std::vector<std::string> artGroups = {});

  // Replaces the current scene at the end of the frame. Throws for an unknown name.
  static void Load(const std::string& name);
  // Does the slow part of a later Load, decoding the scene's pictures, while the current scene plays on.
  static void LoadInBackground(const std::string& name);
  static void Reload() { Load(ActiveName()); }
  static const std::string& ActiveName() { return Get().active_; }

  // Raised with a scene's name after its components are created, before their first frame.
  static Event<const std::string&>& Loaded() { return Get().loaded_; }

  bool IsSwitchRequested() const { return requested_.has_value(); }
  // Carries out the last request.
  void Switch();

 private:
  struct Recipe {
    std::function<void()> build;
    std::vector<std::string> artGroups;
  };

  static const Recipe& RecipeOf(const std::string& name);

  std::map<std::string, Recipe> recipes_;
  std::vector<std::shared_ptr<const Texture>> readAhead_;  // until the next change of scene
  std::string active_;
  std::optional<std::string> requested_;
  Event<const std::string&> loaded_;
};

}  // namespace Boltrix3D
