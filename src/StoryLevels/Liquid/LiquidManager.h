#pragma once

#include <limits>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderTexture.h"

namespace Boltrix3D {

// On a camera: draws the drops into a small mask and lays that over the picture, so that they read as one liquid.
class LiquidManager : public Component {
 public:
  Vec3 direction{0};  // of the last random gravity
  std::shared_ptr<Material> _material;
  Ref<Camera> _liquidCamera;                           // its layers are the drops; it never draws by itself
  int sortingOrder = std::numeric_limits<int>::max();  // graphics of a higher order are drawn over the liquid
  float resolutionScale = 0.5f;
  bool autoScaleOnMobile = true;

  // Null until the first frame is drawn.
  const RenderTexture* Mask() const { return _liquidRT.get(); }
  // Turns 2D gravity any way, for as long as this component lives.
  void RandomPhysic();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Paint(Painter& painter) override;

  RenderTexture& FitMask();

  Ref<Camera> camera_;
  std::unique_ptr<RenderTexture> _liquidRT;
  std::optional<Vec2> usualGravity_;
};

}  // namespace Boltrix3D
