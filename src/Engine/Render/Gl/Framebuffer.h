/*
 * Owns a GL framebuffer whose renderbuffers can be drawn to, blitted and read, but not sampled by
 * shaders.
 */
#pragma once

#include <GLES3/gl3.h>

#include "Platform/Window.h"

namespace Boltrix3D {

// An off-screen surface of RGBA8 pixels.
class Framebuffer {
 public:
  enum class Kind { Plain, MultisampledWithDepth };

  Framebuffer(PixelSize size, Kind kind);
  // A copy would delete the same GL names twice.
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;
  ~Framebuffer();

  GLuint name() const { return name_; }
  PixelSize size() const { return size_; }

 private:
  PixelSize size_;
  GLuint name_ = 0, renderbuffers_[2] = {};
};

}  // namespace Boltrix3D
