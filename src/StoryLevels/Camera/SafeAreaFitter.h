#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// Frames one object with margins, inside the screen's safe area, and stands further back on very narrow screens.
class SafeAreaFitter : public Component {
 public:
  Ref<Camera> cam;           // by default the main one, else this object's, else any
  Ref<Object> targetObject;  // by default this one
  float paddingFactor = 1.1f;
  bool respectSafeArea = true;
  float topExtraWorldHeight = 1.5f, bottomExtraWorldHeight = 0.8f;
  float referenceAspect = 0.5625f;             // narrower screens widen the view
  float narrowAspectShrinkMultiplier = 1.15f;  // by this much at most
  Vec3 manualOffset{0};

  Camera* Cam() const { return cam.get(); }
  void RequestRefit();

 private:
  void OnEnable() override { RequestRefit(); }
  void OnStart() override { RequestRefit(); }
  void OnLateUpdate() override;

  void FindCamera();
  void Fit();
  float SizeFor(Vec2 extent) const;

  Rect lastSafeArea;
  Vec2 lastScreenSize{0};
  bool boundsDirty = true;
};

}  // namespace Boltrix3D
