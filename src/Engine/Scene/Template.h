#pragma once

#include <functional>

#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// A recipe for an object: fills in the empty object that it is given.
using Template = std::function<void(Object&)>;

// Makes an object from `recipe` at its parent's origin. Its components are created once the recipe has run.
Object& Instantiate(const Template& recipe, Object* parent = nullptr);
// The same, at a world position.
Object& Instantiate(const Template& recipe, Object* parent, Vec3 position);

}  // namespace Boltrix3D
