#pragma once

#include <algorithm>

#include "Engine/Scene/Object.h"
#include "Engine/UI/UIRect.h"

// These close the gaps that a behaviour leaves when it switches something off.

namespace Boltrix3D {

// Shows a stand-in exactly while another object is switched off.
class ShownUnless : public Component {
 public:
  ShownUnless(Object& standIn, Object& other) : standIn_(standIn), other_(other) {}

 private:
  void OnStart() override { OnLateUpdate(); }
  void OnLateUpdate() override { standIn_->SetActive(!other_->IsActiveSelf()); }

  Ref<Object> standIn_, other_;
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
