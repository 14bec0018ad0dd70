#pragma once

#include "Engine/Runtime/Host.h"
#include "Engine/UI/Button.h"

namespace Boltrix3D {

// Shown when the configuration demands a network and there is none. The only way on is to quit.
class NetworkNotAvailablePanel : public Component {
 public:
  Ref<Button> okBtn;

 private:
  void OnEnable() override { okBtn->OnClick(*this, Host::Quit); }
};

}  // namespace Boltrix3D
