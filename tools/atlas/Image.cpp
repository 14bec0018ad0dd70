/*
 * Holds the pixel work behind the atlas: testing for opacity, spreading colour into transparent
 * areas, and moving PNG data in and out through the stb libraries. Pixels are laid out as four
 * bytes each, which lets stb read and write the same memory layout.
 */
#include "atlas/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Boltrix3D::Art {

bool Image::IsOpaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

// Grows outwards from all visible pixels at once, one ring per step, so each invisible pixel takes
// its colour from a nearest shape.
void SpreadColor(Image& image, int reach) {
  std::vector<bool> colored;
  std::vector<std::pair<int, int>> front;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      colored.push_back(image.At(x, y).a > 0);
      if (colored.back()) front.emplace_back(x, y);
    }
  }

  for (int step = 0; step < reach; ++step) {
    // Takes the current ring and leaves `front` empty to collect the next one. Pixels found in
    // this step therefore spread no further until the following step.
    for (const auto& [fromX, fromY] : std::exchange(front, {})) {
      const Pixel from = image.At(fromX, fromY);
      for (int y = std::max(fromY - 1, 0); y < std::min(fromY + 2, image.height); ++y) {
        for (int x = std::max(fromX - 1, 0); x < std::min(fromX + 2, image.width); ++x) {
          // The first colour to arrive stays, and visible pixels, marked from the start, are never
          // changed.
          if (colored[y * image.width + x]) continue;
          colored[y * image.width + x] = true;
          // Alpha stays 0, so the picture looks the same as before.
          image.At(x, y) = {from.r, from.g, from.b, 0};
          front.emplace_back(x, y);
        }
      }
    }
  }
}

Image ReadPng(std::FILE* file) {
  int width = 0, height = 0;
  // Asking for four channels makes stb add alpha where the file has none, so the bytes always
  // match Pixel.
  stbi_uc* bytes = stbi_load_from_file(file, &width, &height, nullptr, sizeof(Pixel));
  if (!bytes) throw std::runtime_error(stbi_failure_reason());
  Image image(width, height);
  std::copy_n(bytes, image.pixels.size() * sizeof(Pixel), reinterpret_cast<stbi_uc*>(image.pixels.data()));
  stbi_image_free(bytes);
  return image;
}

std::string EncodePng(const Image& image) {
  std::string bytes;
  // stb may deliver the file in several pieces. The lambda captures nothing, as it must convert to
  // a plain function pointer; the string arrives through the context argument.
  const auto append = [](void* to, void* piece, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(piece), size);
  };
  // The final 0 is the stride and means that rows follow one another without gaps.
  if (!stbi_write_png_to_func(append, &bytes, image.width, image.height, sizeof(Pixel), image.pixels.data(), 0)) {
    throw std::runtime_error("cannot encode a picture");
  }
  return bytes;
}

void WritePng(const Image& image, const std::filesystem::path& path) {
  if (!stbi_write_png(path.c_str(), image.width, image.height, sizeof(Pixel), image.pixels.data(), 0)) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace Boltrix3D::Art
