#include "Engine/Render/Texture.h"

#include <GLES3/gl3.h>

#include <utility>

#include "Engine/Assets/Files.h"

namespace Boltrix3D {

namespace {

// Atlases pad their sprites for this many halvings.
constexpr int kLastMipLevel = 2;

std::vector<Texture*> pending;

}  // namespace

Texture::Texture(std::filesystem::path pngFile, bool opaque) : file_(std::move(pngFile)), opaque_(opaque) {
  pending.push_back(this);
}

Texture::Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)) { pending.push_back(this); }

Texture::~Texture() {
  std::erase(pending, this);
  if (glName_) glDeleteTextures(1, &glName_);
}

void Texture::UploadPending() {
  for (Texture* texture : pending) {
    const auto policy = texture->file_.empty() ? std::launch::deferred : std::launch::async;
    if (!texture->decoded_.valid()) texture->decoded_ = std::async(policy, &Texture::TakePremultiplied, texture);
  }
  for (std::size_t i = pending.size(); i-- > 0;) {
    Texture& texture = *pending[i];
    if (texture.readAhead_ && texture.decoded_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
      continue;
    std::erase(pending, &texture);
    texture.Upload(texture.decoded_.get());
  }
}

// Filtering straight alpha would darken every soft edge.
Bitmap Texture::TakePremultiplied() {
  Bitmap bitmap = file_.empty() ? std::move(bitmap_) : Bitmap::FromPng(ReadFile(file_).value_or(""));
  for (std::size_t pixel = 0; pixel < bitmap.pixels.size() && !opaque_; pixel += 4) {
    std::uint8_t* channels = &bitmap.pixels[pixel];
    for (int i = 0; i < 3; ++i) channels[i] = static_cast<std::uint8_t>((channels[i] * channels[3] + 127) / 255);
  }
  return bitmap;
}

void Texture::Create(int lastMipLevel) {
  glGenTextures(1, &glName_);
  glBindTexture(GL_TEXTURE_2D, glName_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastMipLevel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Upload(const Bitmap& bitmap) {
  Create(kLastMipLevel);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace Boltrix3D
