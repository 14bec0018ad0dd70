/*
 * Carries a picture from a PNG file or a bitmap to a GL texture. Both public constructors queue
 * the object in a shared list; DecodePending starts a future for each entry that has none, and
 * UploadPending collects the results, creates the GL textures and removes the entries. Decoding
 * makes no GL call, so it can run on other threads.
 */
#include "Engine/Render/Texture.h"

#include <GLES3/gl3.h>

#include <utility>

#include "Engine/Assets/Files.h"

namespace Boltrix3D {

namespace {

// Atlases pad their sprites for this many halvings.
constexpr int kLastMipLevel = 2;

std::vector<Texture*> pending;

// Averages each 2 by 2 block, adding 2 so that the division rounds to nearest. A 5 by 1 bitmap
// becomes 2 by 1: its fifth column is dropped, and its only row is sampled twice.
Bitmap Halved(const Bitmap& whole) {
  Bitmap half{std::max(whole.width / 2, 1), std::max(whole.height / 2, 1)};
  half.pixels.resize(std::size_t{4} * half.width * half.height);
  const std::ptrdiff_t right = whole.width > 1 ? 4 : 0, below = whole.height > 1 ? std::ptrdiff_t{4} * whole.width : 0;
  std::uint8_t* out = half.pixels.data();
  for (std::ptrdiff_t y = 0; y < half.height; ++y) {
    const std::uint8_t* in = &whole.pixels[y * 2 * below];
    for (int x = 0; x < half.width; ++x, in += 4)
      for (int channel = 0; channel < 4; ++channel, ++in)
        *out++ = (in[0] + in[right] + in[below] + in[below + right] + 2) / 4;
  }
  return half;
}

}  // namespace

Texture::Texture(std::filesystem::path pngFile, bool opaque) : file_(std::move(pngFile)), opaque_(opaque) {
  pending.push_back(this);
}

Texture::Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)) { pending.push_back(this); }

Texture::~Texture() {
  // The list holds raw pointers, so a texture destroyed before its upload has to leave it.
  std::erase(pending, this);
  if (glName_) glDeleteTextures(1, &glName_);
}

void Texture::DecodePending() {
  for (Texture* texture : pending) {
    // A bitmap is decoded inside get(), on the uploading thread. Its future reports deferred
    // rather than timeout, so reading ahead never postpones it.
    const auto policy = texture->file_.empty() ? std::launch::deferred : std::launch::async;
    if (!texture->decoded_.valid()) texture->decoded_ = std::async(policy, &Texture::Decode, texture);
  }
}

void Texture::UploadPending() {
  DecodePending();
  // Backwards, since erasing the current entry shifts only those already visited.
  for (std::size_t i = pending.size(); i-- > 0;) {
    Texture& texture = *pending[i];
    if (texture.readAhead_ && texture.decoded_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
      continue;
    std::erase(pending, &texture);
    texture.Upload(texture.decoded_.get());
  }
}

Texture::MipLevels Texture::Decode() {
  Bitmap bitmap = file_.empty() ? std::move(bitmap_) : Bitmap::FromPng(ReadFile(file_).value_or(""));
  // Filtering straight alpha would darken every soft edge.
  for (std::size_t pixel = 0; pixel < bitmap.pixels.size() && !opaque_; pixel += 4) {
    std::uint8_t* channels = &bitmap.pixels[pixel];
    // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
    for (int i = 0; i < 3; ++i) channels[i] = static_cast<std::uint8_t>((channels[i] * channels[3] + 127) / 255);
  }
  // Not glGenerateMipmap, for which a software GL first compiles a shader and then takes longer still.
  MipLevels levels;
  levels.push_back(std::move(bitmap));
  while (std::ssize(levels) <= kLastMipLevel) levels.push_back(Halved(levels.back()));
  return levels;
}

void Texture::Create(int lastMipLevel) {
  glGenTextures(1, &glName_);
  glBindTexture(GL_TEXTURE_2D, glName_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastMipLevel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Upload(const MipLevels& levels) {
  Create(kLastMipLevel);
  for (int level = 0; level <= kLastMipLevel; ++level) {
    const Bitmap& bitmap = levels[level];
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
  }
}

}  // namespace Boltrix3D
