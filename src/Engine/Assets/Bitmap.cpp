/*
 * Converts between PNG data and RGBA pixels with stb_image. FromPng checks the signature and the
 * size in the header before it decodes anything, so an oversized picture is refused before memory
 * is taken for its pixels.
 */
#include "Engine/Assets/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>
#include <stdexcept>

namespace Boltrix3D {

Bitmap Bitmap::FromPng(std::string_view bytes, int maxSide) {
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  Bitmap bitmap;
  // The signature keeps outside data away from the decoders of every other format.
  if (!bytes.starts_with("\x89PNG") || !stbi_info_from_memory(data, size, &bitmap.width, &bitmap.height, nullptr) ||
      bitmap.width > maxSide || bitmap.height > maxSide)
    throw std::runtime_error("a picture is not a PNG of a usable size");

  // The last argument asks for four channels whatever the file holds, and the smart pointer frees
  // the decoder's buffer even if the copy below throws.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(data, size, &bitmap.width, &bitmap.height, nullptr, 4), stbi_image_free);
  if (!pixels) throw std::runtime_error("a picture is damaged");
  // Starting with a size_t keeps the product out of int arithmetic, which a large maxSide could
  // overflow.
  bitmap.pixels.assign(pixels.get(), pixels.get() + std::size_t{4} * bitmap.width * bitmap.height);
  return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
  if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4))
    throw std::runtime_error("cannot write " + path.string());
}

}  // namespace Boltrix3D
