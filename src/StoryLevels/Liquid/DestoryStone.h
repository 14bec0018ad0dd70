#pragma once

#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Boltrix3D {

// A bottle that swallows and counts the stones that hit it, and is taken away when full. Every reference is optional.
class DestoryStone : public Component, public ContactListener2D {
 public:
  float maxIceHealth = 100, currentIceHealth = 0;
  Ref<Image> iceFillImage;
  Ref<Label> iceHealthText;
  Template damageTextPrefab;  // has a Label
  Ref<Object> damageTextSpawnPoint;
  float damageTextLifetime = 3;
  Ref<Object> currentBottle;
  Event<> completed;

 private:
  void OnStart() override { Show(0); }
  void OnCollisionEnter2D(Object& other) override;

  void Show(float count);
  void FloatText();
};

}  // namespace Boltrix3D
