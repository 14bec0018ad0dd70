/*
 * Hands the painter a liquid pass: the drop layers go into an off-screen mask, which is kept
 * between frames and rebuilt when its wanted size changes. It can also redirect 2D gravity, and
 * puts the old value back when destroyed.
 */
#include "StoryLevels/Liquid/LiquidManager.h"

#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Render/Painter.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Runtime/Random.h"
#include "Engine/Runtime/Screen.h"
#include "Platform/Device.h"

namespace Boltrix3D {

void LiquidManager::OnCreate() {
  // Only ever lowers the scale: 1 becomes 0.5, while 0.25 stays.
  if (autoScaleOnMobile && Host::services().device->IsMobile()) resolutionScale = std::min(resolutionScale, 0.5f);
  camera_ = object().Get<Camera>();
  if (_liquidCamera) _liquidCamera->SetEnabled(false);
}

void LiquidManager::OnDestroy() {
  _liquidRT.reset();
  if (usualGravity_) Physics2D::SetGravity(*usualGravity_);
}

void LiquidManager::Paint(Painter& painter) {
  if (!camera_ || !_material || !_liquidCamera) return;
  // The mask has to line up with the picture, so it takes this camera's framing.
  const View mask{.area = camera_->VisibleArea(),
                  .nearZ = object().Position().z,
                  .layers = _liquidCamera->layers,
                  .target = &FitMask()};
  painter.AddLiquidPass(mask, _material->color, sortingOrder);
}

RenderTexture& LiquidManager::FitMask() {
  const Vec2 wanted = resolutionScale * Screen::Size();
  // At 0.5, a 1080 by 1920 screen gives 540 by 960. The floor of two pixels keeps a tiny window
  // from asking for an empty texture.
  const PixelSize size{std::max(2, RoundToInt(wanted.x)), std::max(2, RoundToInt(wanted.y))};
  if (!_liquidRT || _liquidRT->size() != size) _liquidRT = std::make_unique<RenderTexture>("LiquidMaskRT", size);
  return *_liquidRT;
}

void LiquidManager::RandomPhysic() {
  const Vec2 gravity = Physics2D::Gravity();
  // Saved on the first call only; a later one would store a random gravity as the usual one.
  usualGravity_ = usualGravity_.value_or(gravity);
  direction = {Random::InsideUnitCircle(), 0};
  Physics2D::SetGravity(NormalizedOrZero(direction) * glm::length(gravity));
}

}  // namespace Boltrix3D
