#pragma once

#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// Shows another object exactly while its own object is active. For a part of a panel that must stay put while the
// panel makes its entrance: it lives beside the panel, and this brings it along.
class ShownAlong : public Component {
 public:
  Ref<Object> companion;  // switched off until the panel first shows

 private:
  void OnEnable() override { companion->SetActive(true); }
  // The scene may have taken the companion first.
  void OnDisable() override {
    if (companion) companion->SetActive(false);
  }
};

}  // namespace Boltrix3D
