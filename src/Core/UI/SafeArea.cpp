/*
 * Turns the screen's safe area into anchors between 0 and 1 for its rectangle. OnUpdate compares
 * the area and screen size with those last applied, and sets the anchors again only after a
 * change.
 */
#include "Core/UI/SafeArea.h"

#include "Engine/Math/Scalars.h"
#include "Engine/Runtime/Screen.h"
#include "Platform/Log.h"

namespace Boltrix3D {

namespace {

float ShareOf(float pixels, float whole) {
  if (whole != 0 && !std::isnan(pixels) && !std::isnan(whole)) return Clamp01(pixels / whole);
  Log::Warning("SafeArea: Invalid division detected (a: {}, b: {}). Defaulting to 0.", pixels, whole);
  return 0;
}

}  // namespace

Anchors SafeArea::AnchorsFor(Rect safeArea, Vec2 screenSize) {
  const Vec2 low = glm::clamp(safeArea.min, Vec2(0), screenSize);
  // The size is cut to the room left above `low`. On a height of 2000, an area from 100 with size
  // 1950 ends at 2000, giving shares 0.05 and 1.
  const Vec2 high = low + glm::clamp(safeArea.Size(), Vec2(0), screenSize - low);
  const auto share = [&](Vec2 point) { return Vec2(ShareOf(point.x, screenSize.x), ShareOf(point.y, screenSize.y)); };
  return {share(low), share(high)};
}

void SafeArea::OnCreate() {
  rectTransform = object().Get<UIRect>();
  // Disabled, it gets no updates that would have no rectangle to act on.
  if (!rectTransform) return SetEnabled(false);
  Apply();
}

void SafeArea::OnUpdate() {
  if (Screen::SafeArea() != lastSafeArea || Screen::Size() != lastScreenSize) Apply();
}

void SafeArea::Apply() {
  lastSafeArea = Screen::SafeArea();
  lastScreenSize = Screen::Size();
  if (rectTransform) rectTransform->SetAnchors(AnchorsFor(lastSafeArea, lastScreenSize));
}

}  // namespace Boltrix3D
