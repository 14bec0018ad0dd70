#pragma once

#include <span>

#include "Engine/Math/Ray.h"
#include "Engine/Render/View.h"
#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// An orthographic camera that looks along z from its object and fills the screen.
class Camera : public Component {
 public:
  static constexpr const char* kMainTag = "MainCamera";

  float orthographicSize = 5;  // half the visible height
  LayerMask layers = kAllLayers;
  int order = 0;  // among cameras and canvases; a later one covers an earlier one, whatever the depths
  // On a screen narrower than this the view grows taller, so that it is never less wide.
  float minAspect = 0;
  // Widens the whole view, shift included, beyond what the size says: a framing that zooming leaves alone.
  float viewScale = 1;
  // Moves the centre of the view off the camera, in orthographic sizes. Zooming still closes in on the camera's axis.
  Vec2 lensShift{0};

  // The running camera whose object has the main tag, or null.
  static Camera* Main();
  // The running cameras, the topmost first.
  static std::span<Camera* const> All();

  Rect VisibleArea() const;

  // `depth` is the distance in front of the camera.
  Vec3 ViewportToWorld(Vec2 point, float depth = 0) const;
  Vec3 ScreenToWorld(Vec2 point, float depth = 0) const;
  Vec2 WorldToViewport(Vec3 point) const;
  Vec2 WorldToScreen(Vec3 point) const;
  Ray ScreenRay(Vec2 point) const { return {ScreenToWorld(point), kForward}; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Paint(Painter& painter) override;
};

}  // namespace Boltrix3D
