#pragma once

#include "Game/StoryLevel/PlankController.h"

namespace Boltrix3D {

// On a collider of a plank: registers the screws that it touches as holding that plank.
class PlankScrewDetector : public Component, public ContactListener2D {
 public:
  Ref<PlankController> plank;  // by default the nearest at or above this object

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter2D(Object& other) override { Register(other); }
  void OnCollisionEnter2D(Object& other) override { Register(other); }

  void Register(Object& other);
};

}  // namespace Boltrix3D
