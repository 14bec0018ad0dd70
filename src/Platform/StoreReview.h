#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Boltrix3D {

enum class ReviewError { None, NotAvailable };

constexpr std::string_view ToString(ReviewError error) { return error == ReviewError::None ? "None" : "NotAvailable"; }

struct ReviewInfo {
  ReviewError error = ReviewError::None;
  std::string token;  // the store's leave to launch one flow
};

// The store's own rating dialog. Each callback is called once, on the main thread, possibly before the call returns.
class StoreReview {
 public:
  virtual ~StoreReview() = default;

  virtual void RequestFlow(std::function<void(ReviewInfo)> answered) = 0;
  // The store never tells whether it showed its dialog.
  virtual void LaunchFlow(const ReviewInfo& info, std::function<void()> finished) = 0;
};

}  // namespace Boltrix3D
