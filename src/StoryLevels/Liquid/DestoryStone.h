#pragma once

#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "StoryLevels/Props/ObjectPool.h"

namespace Boltrix3D {

// A bottle that swallows and counts the stones that hit it, and is taken away when full. Every reference is optional.
// Each count shows a floating "+1"; those are kept and shown again, so that counting makes no new objects.
class DestoryStone : public Component, public ContactListener2D {
 public:
  float maxIceHealth = 100, currentIceHealth = 0;
  Ref<Image> iceFillImage;
  Ref<Label> iceHealthText;
  Template damageTextPrefab;  // has a Label; read before the first frame
  Ref<Object> damageTextSpawnPoint;
  float damageTextLifetime = 3;
  Ref<Object> currentBottle;
  Event<> completed;

 private:
  void OnStart() override;
  void OnCollisionEnter2D(Object& other) override;

  void Show(float count);
  void FloatText();

  std::optional<ObjectPool> texts_;
};

}  // namespace Boltrix3D
