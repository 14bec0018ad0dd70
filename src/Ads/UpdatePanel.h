#pragma once

#include "Engine/Runtime/Host.h"
#include "Engine/Scene/Component.h"
#include "Platform/LinkOpener.h"

namespace Boltrix3D {

// Shown when the configuration asks for another version. It cannot be closed.
class UpdatePanel : public Component {
 public:
  void OnClickUpdateBtn() { Host::services().links->Open(Host::services().settings.StorePageLink()); }
};

}  // namespace Boltrix3D
