#pragma once

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Template.h"

namespace Boltrix3D::Story {

// The ways in which a character meets its end. Each adds its look and sound to an object at the character's feet.
Template Blast();
Template Bonk();
Template Splash(Color color, float surface = 0);

// Plays an explosion once, from the moment `parent` is shown.
void Explosion(Object& parent, Vec2 at, float scale);
// Sparks that stay when the object goes.
void SparkleAt(const Object& object);
// The same sparks, made ahead beside the object, for something that goes in play; Play them when it does.
ParticleSystem& SparklesBeside(const Object& object);

}  // namespace Boltrix3D::Story
