/*
 * Sizes and centres a camera on the target's shown bounds. Fit does the work, at once on request
 * and otherwise from the late update when the screen or its safe area changes.
 */
#include "StoryLevels/Camera/SafeAreaFitter.h"

#include "Engine/Math/Scalars.h"
#include "Engine/Runtime/Screen.h"
#include "StoryLevels/Camera/Bounds.h"

namespace Boltrix3D {

void SafeAreaFitter::RequestRefit() {
  boundsDirty = true;
  Fit();
}

void SafeAreaFitter::OnLateUpdate() {
  if (boundsDirty || Screen::Size() != lastScreenSize || Screen::SafeArea() != lastSafeArea) Fit();
}

void SafeAreaFitter::FindCamera() {
  if (!cam) cam = Camera::Main();
  if (!cam) cam = object().Get<Camera>();
  if (!cam && !Camera::All().empty()) cam = Camera::All().front();
}

void SafeAreaFitter::Fit() {
  FindCamera();
  const std::optional<Rect> bounds = UnionOf(targetObject ? *targetObject : object(), ShownBounds);
  // boundsDirty stays set here, so the late update tries again until there is a camera and
  // something to measure.
  if (!cam || !bounds) return;

  cam->orthographicSize = SizeFor(bounds->Size());
  // With extras of 1.5 above and 0.8 below, the centre moves up by 0.35, which leaves the larger
  // margin on top.
  const Vec2 centre =
      bounds->Centre() + Vec2(manualOffset) + Vec2(0, (topExtraWorldHeight - bottomExtraWorldHeight) / 2);
  cam->object().SetPosition({centre, cam->object().Position().z});
  lastScreenSize = Screen::Size();
  lastSafeArea = Screen::SafeArea();
  boundsDirty = false;
}

float SafeAreaFitter::SizeFor(Vec2 extent) const {
  Vec2 needed = paddingFactor * (extent + Vec2(0, topExtraWorldHeight + bottomExtraWorldHeight));
  const Vec2 safeShare = Screen::SafeArea().Size() / Screen::Size();
  for (const int axis : {0, 1})
    if (respectSafeArea && safeShare[axis] > 0.01f) needed[axis] /= safeShare[axis];

  const float aspect = Screen::Width() / Screen::Height();
  // At aspect 0.45 the mix is 0.5625 / 0.45 - 1 = 0.25, so the view widens by 1.0375.
  const float widening = glm::mix(1.0f, narrowAspectShrinkMultiplier, Clamp01(referenceAspect / aspect - 1));
  return std::max(needed.y, needed.x / aspect) / 2 * widening;
}

}  // namespace Boltrix3D
