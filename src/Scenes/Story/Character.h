#pragma once

#include "Game/Level/JsonField.h"
#include "Game/StoryLevel/StoryLevelHandler.h"
#include "Scenes/Story/Cutouts.h"
#include "StoryLevels/Props/Rescue.h"

namespace Boltrix3D::Story {

// The one to be saved, as the set-ups see it.
struct Character {
  static constexpr Vec2 kSize{130, 300};

  // The level's screws and planks are there already.
  Character(StoryLevelHandler& level, const JsonField& data);

  std::string who;
  Vec2 feet;
  Object& body;  // has the collider, and its origin between the feet
  Object& look;  // its child
  Rescue& rescue;

  // The effect of its end, to be put at its feet: a burst, out of which it tumbles after `hiddenAfter` seconds.
  Template KnockOut(float hiddenAfter, Template burst) const;
};

// Hangs `end` from a fixed point on a "story/rope" or a "hazards/piston", which follows it.
void Suspend(Object& level, std::string_view sprite, Vec2 from, Object& end);

}  // namespace Boltrix3D::Story
