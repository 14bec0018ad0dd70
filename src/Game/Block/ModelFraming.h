#pragma once

#include "Engine/UI/UIRect.h"
#include "Game/Block/BlockRotationController.h"

namespace Boltrix3D {

// Frames the model's camera for the shape of the screen: at the default zoom the model, turned any way, takes the
// largest circle about the stage's centre that stays inside the stage and clear of the controls that stand in it.
class ModelFraming : public Component {
 public:
  Ref<BlockRotationController> rotation;  // its camera, and the default zoom
  Ref<Camera> interfaceCamera;            // the one that the stage's rectangle is seen by
  Ref<UIRect> stage;
  std::vector<Ref<UIRect>> controls;  // with their touch margins, for a tap there would not reach the model; those
                                      // switched off when the level starts take no room
  float modelRadius = 1;              // no turn takes the model further from its centre, in world units

  // How far the model reaches from the stage's centre at the default zoom, in the interface's world.
  float Reach() const { return reach_; }

 private:
  void OnStart() override { Fit(); }
  void OnLateUpdate() override;
  void Fit();

  Vec2 fittedScreen_{0};
  float reach_ = 0;
};

}  // namespace Boltrix3D
