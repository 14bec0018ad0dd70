#pragma once

#include "Core/UI/SettingToggles.h"
#include "Scenes/Kit/Popup.h"

namespace Boltrix3D {

// The pause panel of either mode.
struct PausePanelLook : Kit::Popup {
  explicit PausePanelLook(Object& canvas);

  // `owner` has the three click handlers.
  template <class Owner>
  void Wire(SettingToggles& toggles, Owner& owner) const {
    AddContents(toggles,
                {[&owner] { owner.OnClick_PauseBtnClose(); }, [&owner] { owner.OnClick_HomeBtn(); },
                 [&owner] { owner.OnClick_RestartBtn(); }},
                owner);
  }

 private:
  struct Handlers {
    std::function<void()> resume, home, restart;
  };

  void AddContents(SettingToggles& toggles, const Handlers& handlers, Component& owner) const;
};

// In the top left corner.
Button& PauseButton(Object& header);

}  // namespace Boltrix3D
