#pragma once

#include <filesystem>
#include <future>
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
  // No frame waits for a picture that is only read ahead: it is uploaded whenever it has been decoded.
  void SetReadAhead(bool readAhead) { readAhead_ = readAhead; }

  // Sets other threads to decode every texture that is not uploaded yet.
  static void DecodePending();
  // Uploads every texture that may be drawn. A scene's pictures thus arrive with its first frame, and no
  // panel stalls a later one.
  static void UploadPending();

 protected:
  Texture() = default;
  // Makes and binds the GL texture, as yet without pixels.
  void Create(int lastMipLevel);

 private:
  using MipLevels = std::vector<Bitmap>;

  MipLevels Decode();
  void Upload(const MipLevels& levels);

  std::filesystem::path file_;
  Bitmap bitmap_;
  bool opaque_ = false, readAhead_ = false;
  unsigned glName_ = 0;
  std::future<MipLevels> decoded_;  // last, so that its thread has ended before the fields that it reads are gone
};

}  // namespace Boltrix3D
