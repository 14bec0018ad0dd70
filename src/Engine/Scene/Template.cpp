/*
 * Runs recipes inside World::Build; the form with a position wraps the recipe and uses the other.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Scene/World.h"

namespace Boltrix3D {

Object& Instantiate(const Template& recipe, Object* parent) {
  Object& object = Object::Create("Object", parent);
  World::Build([&] { recipe(object); });
  return object;
}

Object& Instantiate(const Template& recipe, Object* parent, Vec3 position) {
  return Instantiate(
      [&](Object& object) {
        // The position comes last, over any that the recipe set.
        recipe(object);
        object.SetPosition(position);
      },
      parent);
}

}  // namespace Boltrix3D
