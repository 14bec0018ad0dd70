#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace Boltrix3D::Art {

// One pixel, with straight (not premultiplied) alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// A picture in memory, row by row from the top left.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Image(int width, int height, Pixel fill = {}) : width(width), height(height), pixels(width * height, fill) {}

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
  bool IsOpaque() const;
};

// Gives the invisible pixels within `reach` of a shape that shape's colour. They are black otherwise, and
// texture filtering would mix that black into the outline.
void SpreadColor(Image& image, int reach);

// These throw when they fail.
Image ReadPng(std::FILE* file);
std::string EncodePng(const Image& image);
void WritePng(const Image& image, const std::filesystem::path& path);

}  // namespace Boltrix3D::Art
