#include "Scenes/Menu/MenuScene.h"

#include "Core/UI/Sway.h"
#include "Menu/Core/MenuUIHandler.h"
#include "Scenes/Kit/Widgets.h"
#include "Scenes/Menu/Landscape.h"

namespace Boltrix3D {

using namespace Kit;

void BuildMenuScene() {
  Object& canvas = Screenful("Interface", Theme::kInterface);
  auto& hub = canvas.Add<MenuUIHandler>();
  BuildLandscape(canvas);
  Picture(canvas, "brand/logo", FromTop(0, 320, 660, 292)).object().Add<Sway>(Sway::Motion{.travel = {0, 8}});
  PillButton(canvas, "OnClick_PlayBtn", FromBottom(0, 370, 560, 200), Hue::Green, "ui/icon-play", Entry("Menu_play"))
      .OnClick(hub, &MenuUIHandler::OnClick_PlayBtn);
}

}  // namespace Boltrix3D
