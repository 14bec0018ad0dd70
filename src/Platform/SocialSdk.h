#pragma once

#include <functional>

namespace Boltrix3D {

// Tells a social network that the game was started. Main thread only.
class SocialSdk {
 public:
  virtual ~SocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  // `completed` is called once, possibly before this returns.
  virtual void Initialize(std::function<void()> completed) = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace Boltrix3D
