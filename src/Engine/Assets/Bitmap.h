#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Boltrix3D {

// A picture in memory: RGBA bytes with straight alpha, top row first. Safe on any thread.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;

  // Throws for anything but a PNG of at most `maxSide` pixels each way.
  static Bitmap FromPng(std::string_view bytes, int maxSide = 4096);
  void SavePng(const std::filesystem::path& path) const;
};

}  // namespace Boltrix3D
