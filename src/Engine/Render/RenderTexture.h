#pragma once

#include <string>

#include "Engine/Render/Texture.h"
#include "Platform/Window.h"

namespace Boltrix3D {

// A texture that a view draws into: RGBA8, bilinear and clamped, without depth, multisampling or mip levels.
class RenderTexture : public Texture {
 public:
  RenderTexture(std::string name, PixelSize size) : name_(std::move(name)), size_(size) {}
  ~RenderTexture();

  const std::string& name() const { return name_; }
  PixelSize size() const { return size_; }

  // Makes it the surface that is drawn to, and clears it to transparent black. Its memory is taken on first use.
  void BeginDrawing();

 private:
  std::string name_;
  PixelSize size_;
  unsigned framebuffer_ = 0;
};

}  // namespace Boltrix3D
