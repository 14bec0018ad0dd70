#include "Engine/Text/DistanceField.h"

#include "Engine/Math/Scalars.h"

namespace Boltrix3D {

namespace {

constexpr float kFar = 1e10f;

// Felzenszwalb and Huttenlocher's exact transform: along one line of a grid, each cell becomes the least of every
// other cell's value plus the squared distance to it. That is the lower envelope of one parabola for each cell.
class LineTransform {
 public:
  explicit LineTransform(int longest) : values_(longest), parabolas_(longest), starts_(longest + 1) {}

  void Run(float* cells, std::ptrdiff_t stride, int count) {
    int last = 0;
    values_[0] = cells[0];
    parabolas_[0] = 0;
    starts_[0] = -kFar * 2;
    for (int i = 1; i < count; ++i) {
      values_[i] = cells[i * stride];
      float start = Crossing(parabolas_[last], i);
      while (start <= starts_[last]) start = Crossing(parabolas_[--last], i);
      parabolas_[++last] = i;
      starts_[last] = start;
    }
    for (int i = 0, lowest = 0; i < count; ++i) {
      while (lowest < last && starts_[lowest + 1] < static_cast<float>(i)) ++lowest;
      const int offset = i - parabolas_[lowest];
      cells[i * stride] = values_[parabolas_[lowest]] + static_cast<float>(offset * offset);
    }
  }

 private:
  float Crossing(int left, int right) const {
    return (values_[right] - values_[left] + static_cast<float>(right * right - left * left)) /
           static_cast<float>(2 * (right - left));
  }

  std::vector<float> values_;
  std::vector<int> parabolas_;
  std::vector<float> starts_;
};

// Squared distances to the shape, or with `inverted` to the space around it. A partly covered pixel is taken to be
// cut by a straight edge, which places the outline to a fraction of a pixel.
std::vector<float> SquaredDistances(const std::vector<std::uint8_t>& pixels, int width, int height, bool inverted) {
  std::vector<float> grid(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const int coverage = inverted ? 255 - pixels[i] : pixels[i];
    const float gap = std::max(0.5f - static_cast<float>(coverage) / 255, 0.0f);
    grid[i] = coverage == 0 ? kFar : gap * gap;
  }
  LineTransform transform(std::max(width, height));
  for (int x = 0; x < width; ++x) transform.Run(&grid[x], width, height);
  for (std::ptrdiff_t y = 0; y < height; ++y) transform.Run(&grid[y * width], 1, width);
  return grid;
}

}  // namespace

void CoverageToDistance(std::vector<std::uint8_t>& pixels, int width, int height, float spread) {
  const std::vector<float> outside = SquaredDistances(pixels, width, height, false);
  const std::vector<float> inside = SquaredDistances(pixels, width, height, true);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const float depth = std::sqrt(inside[i]) - std::sqrt(outside[i]);
    pixels[i] = static_cast<std::uint8_t>(RoundToInt(Clamp01(0.5f + depth / (2 * spread)) * 255));
  }
}

}  // namespace Boltrix3D
