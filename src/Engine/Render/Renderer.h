#pragma once

#include <memory>

#include "Engine/Render/Material.h"
#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// A component that draws with a material: a mesh or a particle system.
class Renderer : public Component {
 public:
  std::shared_ptr<Material> material;
  PropertyBlock properties;

  Color Tint() const { return properties.color.value_or(material ? material->color : kWhite); }
};

}  // namespace Boltrix3D
