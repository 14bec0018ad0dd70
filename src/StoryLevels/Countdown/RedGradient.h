#pragma once

#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Scene/Object.h"
#include "Game/StoryLevel/RedHighlight.h"
#include "Game/StoryLevel/StoryTags.h"

namespace Boltrix3D {

// A trigger zone that starts the red alert when the character or a hazard enters it.
class RedGradient : public Component, public ContactListener2D {
 private:
  void OnTriggerEnter2D(Object& other) override {
    if (other.tag == StoryTag::kPlayer || other.tag == StoryTag::kDanger) RedHighlight::Raise();
  }
};

}  // namespace Boltrix3D
