#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// Asks the SDK for a display ad, and shows `face` once it has come.
class DisplayAdSurface : public Component {
 public:
  std::string unitId;
  Ref<Object> face;
  Event<> loaded, impression, paid;
  Event<const std::string&> failedToLoad;

 private:
  void OnStart() override;
  void OnLoadEnded(const std::string& error);
};

}  // namespace Boltrix3D
