/*
 * Draws meshes into a grid of samples finer than the pixels, then averages it down to an image.
 * Triangles are projected, tested against a depth for each sample and shaded as they are drawn. A
 * sample with alpha 0 counts as untouched, which is how the outline finds its room and the ground
 * shows through. Draw first, then outline, then finish.
 */
#include "content/Canvas.h"

#include <limits>

#include "Game/Level/Outline.h"

namespace Boltrix3D::Content {
namespace {

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

// Soft light from the upper left, with cool shadows and a little gloss.
Color Lit(Vec3 color, Vec3 normal) {
  static const Vec3 kToLight = glm::normalize(Vec3(-0.4f, 0.7f, -0.6f)), kHalfway = glm::normalize(kToLight - kForward);
  const float light = glm::smoothstep(-0.5f, 0.95f, glm::dot(normal, kToLight));
  const float gloss = 0.1f * glm::pow(glm::max(glm::dot(normal, kHalfway), 0.0f), 30.0f);
  // Light and gloss together can exceed 1, hence the cap.
  const Vec3 lit = glm::min(color * glm::mix(Vec3(0.66f, 0.66f, 0.78f), Vec3(1.02f), light) + gloss, 1.0f);
  return {lit.x, lit.y, lit.z};
}

}  // namespace

Canvas::Canvas(int size, Vec2 centre, float halfWidth)
    : side_(size * kSamples),
      centre_(centre),
      halfWidth_(halfWidth),
      colors_(side_ * side_, kClear),
      depths_(side_ * side_, std::numeric_limits<float>::max()) {}

void Canvas::Draw(const MeshData& mesh) {
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    DrawTriangle(mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                 mesh.vertices[mesh.indices[i + 2]]);
  }
}

void Canvas::DrawTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
  const auto project = [this](Vec3 point) {
    // Flips y, because rows count downwards. With the centre at the origin, a half width of 2 and
    // 300 samples a side, (1, 1) lands at (225, 75).
    return ((Vec2(point) - centre_) / Vec2(halfWidth_, -halfWidth_) + 1.0f) * (side_ / 2.0f);
  };
  const Vec2 pa = project(a.position), pb = project(b.position), pc = project(c.position);
  const float area = Cross(pb - pa, pc - pa);
  // Drops triangles that face away and those seen edge-on, which would divide by zero below.
  if (area <= 0) return;
  // The bounds are cropped to the canvas, so a triangle may lie partly or wholly outside it.
  const glm::ivec2 low = glm::max(glm::min(glm::min(pa, pb), pc), 0.0f);
  const glm::ivec2 high = glm::min(glm::max(glm::max(pa, pb), pc), side_ - 1.0f);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Vec2 point(x + 0.5f, y + 0.5f);
      // Each weight is the share of the area opposite its corner. They add up to 1, and a negative
      // one means that the sample lies outside.
      const Vec3 weights =
          Vec3(Cross(pb - point, pc - point), Cross(pc - point, pa - point), Cross(pa - point, pb - point)) / area;
      if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
      const float depth = glm::dot(weights, Vec3(a.position.z, b.position.z, c.position.z));
      // A smaller z is nearer. On a tie the triangle drawn first stays.
      if (depth >= depths_[y * side_ + x]) continue;
      depths_[y * side_ + x] = depth;
      colors_[y * side_ + x] = Lit(glm::mat3(Rgb(a.color), Rgb(b.color), Rgb(c.color)) * weights,
                                   NormalizedOrZero(glm::mat3(a.normal, b.normal, c.normal) * weights));
    }
  }
}

void Canvas::Outline(Color color, float width) {
  // Reads from a copy, or the line would grow from its own samples.
  const std::vector<Color> drawn = colors_;
  const int reach = static_cast<int>(width * kSamples);
  // The margin keeps every write inside the grid. Shapes that come closer to the edge than `reach`
  // get no line from the samples there.
  for (int y = reach; y < side_ - reach; ++y) {
    for (int x = reach; x < side_ - reach; ++x) {
      if (drawn[y * side_ + x].a == 0) continue;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          Color& sample = colors_[(y + dy) * side_ + x + dx];
          if (sample.a == 0 && dx * dx + dy * dy <= reach * reach) sample = color;
        }
      }
    }
  }
}

Art::Image Canvas::Finish(Color ground) const {
  Art::Image image(side_ / kSamples, side_ / kSamples);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      Vec4 sum(0);
      for (int i = 0; i < kSamples * kSamples; ++i) {
        const Color drawn = colors_[(y * kSamples + i / kSamples) * side_ + x * kSamples + i % kSamples];
        const Color sample = drawn.a > 0 ? drawn : ground;
        // Weighted by alpha, so that clear samples do not darken an edge. Three opaque red samples
        // out of nine on a clear ground give pure red with an alpha of 85.
        sum += Vec4(Rgb(sample), 1) * sample.a;
      }
      if (sum.w == 0) continue;
      const glm::vec<4, std::uint8_t> bytes = Vec4(Vec3(sum) / sum.w, sum.w / (kSamples * kSamples)) * 255.0f + 0.5f;
      image.At(x, y) = {bytes.x, bytes.y, bytes.z, bytes.w};
    }
  }
  return image;
}

}  // namespace Boltrix3D::Content
