#pragma once

#include <string>
#include <string_view>

#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// Plays one of several named states on game time. Disabled, it holds its pose; enabled again, the state starts over.
class Animator : public Component {
 public:
  // Sets the sprites and transforms for a moment, given in seconds since the state began.
  using Pose = std::function<void(float)>;

  // The first state plays unless another is asked for.
  void AddState(std::string name, Pose pose);
  // A state that takes over while `parameter` is true and for `linger` seconds after. The one added last wins.
  void AddState(std::string name, Pose pose, std::string parameter, float linger = 0);

  // Both throw for an unknown name.
  void Play(std::string_view state);
  void SetBool(std::string_view parameter, bool value);

  const std::string& CurrentState() const { return states_.at(Chosen()).name; }

 private:
  struct State {
    std::string name;
    Pose pose;
    std::string parameter;
    float linger = 0;
    bool isSet = false;
    double lingersUntil = -1;
  };

  void OnEnable() override { elapsed_ = 0; }
  void OnUpdate() override;
  std::size_t IndexOf(std::string_view name, std::string State::*key) const;
  std::size_t Chosen() const;

  std::vector<State> states_;
  std::size_t played_ = 0, shown_ = 0;
  float elapsed_ = 0;
};

}  // namespace Boltrix3D
