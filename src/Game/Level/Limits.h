#pragma once

#include <cstddef>
#include <stdexcept>

namespace Boltrix3D {

// What a level may ask for. Each limit is far above any real level; together they keep a hostile text from taking
// much time or memory.
inline constexpr int kMostParts = 128;
inline constexpr int kMostScrews = 300;
inline constexpr int kMostHulls = 1000;
inline constexpr int kMostCopies = 256;
inline constexpr int kMostVertices = 100'000;
inline constexpr int kDeepestNesting = 8;
inline constexpr std::size_t kLongestList = 128;

// Nested repeats multiply, so the work itself is counted as well, in units of about one triangle looked at.
class WorkBudget {
 public:
  static constexpr std::size_t kEntryCost = 400;  // reading one object of the text

  void Spend(std::size_t work) {
    if (work > left_) throw std::runtime_error("the model is too intricate");
    left_ -= work;
  }

 private:
  std::size_t left_ = 8'000'000;
};

}  // namespace Boltrix3D
