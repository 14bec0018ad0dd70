#pragma once

#include <vector>

#include "Engine/Render/MeshData.h"
#include "atlas/Image.h"

namespace Boltrix3D::Content {

// A small software renderer, so that the build needs no GL. It looks along +z without perspective.
class Canvas {
 public:
  // A square of `size` pixels that shows `halfWidth` world units to each side of `centre`.
  Canvas(int size, Vec2 centre, float halfWidth);

  void Draw(const MeshData& mesh);

  // Lays a line of `width` pixels round everything that was drawn.
  void Outline(Color color, float width);

  Art::Image Finish(Color ground) const;

 private:
  static constexpr int kSamples = 3;  // per pixel, each way

  void DrawTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);

  int side_;  // in samples
  Vec2 centre_;
  float halfWidth_;
  std::vector<Color> colors_;
  std::vector<float> depths_;
};

}  // namespace Boltrix3D::Content
