#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/UI/UIRect.h"

namespace Boltrix3D {

// The root of an interface: a rectangle that covers the screen and is at least 1080 by 1920 units. It lies in the
// world, over its camera's view, so that a world position means the same to a sprite, a particle and a button.
class Canvas : public Component {
 public:
  // Without a camera the canvas is centred on the world's origin.
  explicit Canvas(int drawOrder, Ref<Camera> camera = nullptr) : order(drawOrder), camera_(camera) {}

  int order;  // among cameras and canvases
  // What lies on it belongs to the platform, above the game, such as an ad: no choice of the game's holds its presses.
  bool outsideTheGame = false;

  Camera* GetCamera() const { return camera_.get(); }
  // Screen pixels to a point in the canvas's plane, and back.
  Vec3 ScreenToWorld(Vec2 point) const;
  Vec2 WorldToScreen(Vec3 point) const;

 private:
  void OnAttach() override;
  void OnEnable() override { Fit(); }
  void OnUpdate() override { Fit(); }
  void OnLateUpdate() override { Fit(); }
  void AdjustPaint(PaintState& state) const override;
  void Paint(Painter& painter) override;
  void Fit();

  Ref<Camera> camera_;
  Ref<UIRect> rect_;
  Rect area_;  // in the world
};

}  // namespace Boltrix3D
