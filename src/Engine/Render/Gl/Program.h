#pragma once

#include <GLES3/gl3.h>

#include <string_view>

#include "Engine/Math/Vectors.h"

namespace Boltrix3D {

// A linked pair of shaders from assets/shaders. Throws when they do not compile.
class Program {
 public:
  Program(std::string_view vertexFile, std::string_view fragmentFile);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(name_); }

  // Every view is orthographic: a world point maps to clip space as point * scale + offset.
  void Use(Vec3 scale, Vec3 offset) const;

 private:
  void Attach(GLenum stage, std::string_view file) const;

  GLuint name_;
  GLint scale_ = -1, offset_ = -1;
};

}  // namespace Boltrix3D
