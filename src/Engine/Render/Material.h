#pragma once

#include <optional>
#include <string_view>

#include "Engine/Math/Color.h"

namespace Boltrix3D {

// The ways in which a surface can be shaded; each has files of its name in assets/shaders.
enum class Shader {
  Level,     // soft light on vertex colours
  Lit,       // glossy paint
  Particle,  // unlit
};

inline std::optional<Shader> FindShader(std::string_view name) {
  if (name == "Level") return Shader::Level;
  if (name == "Lit") return Shader::Lit;
  if (name == "Particle") return Shader::Particle;
  return std::nullopt;
}

// Shared by renderers. A colour that is not opaque makes their meshes see-through.
struct Material {
  Shader shader = Shader::Level;
  Color color;
};

// What one renderer draws differently from its material.
struct PropertyBlock {
  std::optional<Color> color;  // the shaders' _Color
};

}  // namespace Boltrix3D
