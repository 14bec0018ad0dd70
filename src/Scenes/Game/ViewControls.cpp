#include "Scenes/Game/ViewControls.h"

#include "Scenes/Game/Stage.h"
#include "Scenes/Kit/Widgets.h"

namespace Boltrix3D {

using namespace Kit;

void BuildViewControls(Object& hud, BlockRotationController& rotation) {
  // Beside the stage there is no room for a whole touch target, so the slider's reaches to the edge of the screen.
  Object& track = Capsule(hud, Theme::kShade, {Anchor::kRight, {-40, -Stage::kDrop}, {20, 380}}).object();
  track.name = "ZoomSlider";
  track.Add<HitArea>().margin = {38, 36};
  Picture(track, "ui/icon-plus", FromTop(0, -48, 40, 40));
  Picture(track, "ui/icon-minus", FromBottom(0, -48, 40, 40));
  rotation.rotationSlider = track.Add<Slider>();
  rotation.rotationSlider->knob = Picture(track, "ui/knob", At(0, 0, 72, 72)).rect();

  RoundButton(hud, "ResetRotationBlock", {Anchor::kRight, {-72, -Stage::kDrop - 360}, {104, 104}}, Hue::Blue,
              "ui/icon-reset")
      .OnClick(rotation, &BlockRotationController::ResetRotationBlock);
}

}  // namespace Boltrix3D
