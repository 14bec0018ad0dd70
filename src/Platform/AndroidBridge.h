#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Boltrix3D {

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

// Offers a text to another application, of the player's choice.
struct SendIntent {
  std::string type;  // a media type
  std::string text;
  std::string chooserTitle;
};

// The few Android calls that the game makes. Main thread only; a call that the system rejects throws.
class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;

  // 0 on anything but Android.
  virtual int ApiLevel() const = 0;

  virtual bool HasPermission(std::string_view permission) const = 0;
  // `answered` is called once, on the main thread, possibly before this returns.
  virtual void RequestPermission(std::string_view permission, std::function<void(PermissionAnswer)> answered) = 0;

  virtual void Send(const SendIntent& intent) = 0;
};

}  // namespace Boltrix3D
