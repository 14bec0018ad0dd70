/*
 * Chooses a state on each update and calls its pose with the time since it began. A state whose
 * parameter is set or still lingering comes before the one asked for through Play.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>

#include "Engine/Runtime/Time.h"

namespace Boltrix3D {

void Animator::AddState(std::string name, Pose pose) { states_.push_back({std::move(name), std::move(pose)}); }

void Animator::AddState(std::string name, Pose pose, std::string parameter, float linger) {
  states_.push_back({std::move(name), std::move(pose), std::move(parameter), linger});
}

void Animator::Play(std::string_view state) {
  played_ = IndexOf(state, &State::name);
  elapsed_ = 0;
}

void Animator::SetBool(std::string_view parameter, bool value) {
  State& state = states_[IndexOf(parameter, &State::parameter)];
  // Only a change from true to false starts the linger; setting false again does not prolong it.
  if (std::exchange(state.isSet, value) && !value) state.lingersUntil = Time::Now() + state.linger;
}

void Animator::OnUpdate() {
  if (states_.empty()) return;
  // A change of state starts the new one from zero.
  if (const std::size_t chosen = Chosen(); std::exchange(shown_, chosen) != chosen) elapsed_ = 0;
  states_[shown_].pose(elapsed_ += Time::Delta());
}

std::size_t Animator::IndexOf(std::string_view name, std::string State::*key) const {
  const auto state = std::ranges::find(states_, name, key);
  if (state == states_.end()) throw std::invalid_argument("the animator has no " + std::string(name));
  return static_cast<std::size_t>(state - states_.begin());
}

std::size_t Animator::Chosen() const {
  // Searches from the back, so that the state added last wins.
  for (std::size_t i = states_.size(); i-- > 0;)
    if (states_[i].isSet || Time::Now() < states_[i].lingersUntil) return i;
  return played_;
}

}  // namespace Boltrix3D
