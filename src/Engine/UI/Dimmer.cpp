/*
 * Paints a solid quad over the canvas's world rectangle, its alpha rising with the real time since
 * it was enabled.
 */
#include "Engine/UI/Dimmer.h"

#include "Engine/Render/Painter.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/Canvas.h"

namespace Boltrix3D {

void Dimmer::OnEnable() { enabledAt_ = Time::RealNow(); }

void Dimmer::Paint(Painter& painter) {
  const float faded = Clamp01(static_cast<float>(Time::RealNow() - enabledAt_) / kFadeSeconds);
  // Starts at half of the colour's own alpha; 0.1 seconds in, `faded` is 0.5 and the share 0.75.
  const Color shown = color.WithAlpha(color.a * (kFirstShare + (1 - kFirstShare) * faded));
  const Rect area = object().GetInParents<Canvas>()->object().Require<UIRect>().WorldRect();
  painter.BeginShape({QuadStyle::Fill::Solid}, sortingOrder);
  painter.AddWorldQuad({area.min, 0}, kRight * area.Size().x, kUp * area.Size().y, {}, {shown, shown});
}

}  // namespace Boltrix3D
