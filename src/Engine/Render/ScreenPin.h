#pragma once

#include <algorithm>

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// Keeps an object of the world at an offset from a point of a camera's view, as anchors do for the interface.
class ScreenPin : public Component {
 public:
  ScreenPin(Camera& camera, Vec2 viewportPoint, Vec2 offset)
      : camera_(camera), viewportPoint_(viewportPoint), offset_(offset) {}

  // If set, the object never rises above it: on a screen taller than the picture that it sits on, it stays on it.
  Ref<Object> ceiling;

 private:
  void OnEnable() override { OnUpdate(); }
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override {
    Vec3 position(camera_->VisibleArea().At(viewportPoint_) + offset_, object().Position().z);
    if (ceiling) position.y = std::min(position.y, ceiling->Position().y);
    if (position != object().Position()) object().SetPosition(position);
  }

  Ref<Camera> camera_;
  Vec2 viewportPoint_, offset_;
};

}  // namespace Boltrix3D
