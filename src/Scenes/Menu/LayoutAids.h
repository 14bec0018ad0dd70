#pragma once

#include <algorithm>

#include "Engine/Scene/Object.h"
#include "Engine/UI/UIRect.h"

// These close the gaps that a behaviour leaves when it switches something off.

namespace Boltrix3D {

// Shows an object exactly while a condition holds.
class ShownWhile : public Component {
 public:
  ShownWhile(Object& shown, std::function<bool()> condition) : shown_(shown), condition_(std::move(condition)) {}

 private:
  void OnStart() override { OnLateUpdate(); }
  void OnLateUpdate() override { shown_->SetActive(condition_()); }

  Ref<Object> shown_;
  std::function<bool()> condition_;
};

// Shows a stand-in exactly while another object is switched off.
class ShownUnless : public ShownWhile {
 public:
  ShownUnless(Object& standIn, Object& other)
      : ShownWhile(standIn, [other = Ref(other)] { return !other->IsActiveSelf(); }) {}
};

// Centres those of its object's children that are switched on, side by side.
class CentredRow : public Component {
 public:
  explicit CentredRow(float spacing) : spacing_(spacing) {}

 private:
  void OnLateUpdate() override {
    const auto shown = std::ranges::count_if(object().Children(), &Object::IsActiveSelf);
    float x = -spacing_ * static_cast<float>(shown - 1) / 2;
    for (const auto& child : object().Children())
      if (child->IsActiveSelf()) child->Require<UIRect>().SetAnchoredPosition({std::exchange(x, x + spacing_), 0});
  }

  float spacing_;
};

}  // namespace Boltrix3D
