#pragma once

#include <filesystem>
#include <memory>

#include "Engine/Assets/Bitmap.h"

namespace Boltrix3D {

// A picture for drawing. It costs nothing until the renderer uploads it, so a run that never draws never decodes it.
class Texture {
 public:
  Texture(std::filesystem::path pngFile, bool opaque);
  explicit Texture(Bitmap bitmap);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  bool IsOpaque() const { return opaque_; }
  unsigned GlName() const { return glName_; }

  // Uploads every texture made since the last call. A scene's pictures thus arrive with its first frame, and no
  // panel stalls a later one.
  static void UploadPending();

 protected:
  Texture() = default;
  // Makes and binds the GL texture, as yet without pixels.
  void Create(int lastMipLevel);

 private:
  Bitmap TakePremultiplied();
  void Upload(const Bitmap& bitmap);

  std::filesystem::path file_;
  Bitmap bitmap_;
  bool opaque_ = false;
  unsigned glName_ = 0;
};

}  // namespace Boltrix3D
