#pragma once

#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Scene/Object.h"
#include "Game/StoryLevel/StoryTags.h"
#include "StoryLevels/Props/ObjectPool.h"

namespace Boltrix3D {

// A trigger that switches off the stones and planks that fall into it.
class Check : public Component, public ContactListener2D {
 private:
  void OnTriggerEnter2D(Object& other) override {
    if (other.tag == StoryTag::kStone || other.tag == StoryTag::kPlank) other.SetActive(false);
  }
};

// Destroys the stones that hit it, or gives them back to their pool.
class StoneDestory : public Component, public ContactListener2D {
 private:
  void OnCollisionEnter2D(Object& other) override {
    if (other.tag == StoryTag::kStone) UseUp(other);
  }
};

}  // namespace Boltrix3D
