#include "Scenes/Game/ViewControls.h"

#include "Scenes/Kit/Widgets.h"

namespace Boltrix3D {

using namespace Kit;

std::vector<Ref<UIRect>> BuildViewControls(Object& stage, BlockRotationController& rotation) {
  constexpr Vec2 kTrack{20, 380};
  constexpr float kIconOffset = 48, kIcon = 40;
  // The slider hangs from the stage's top, where a model that fills a tall screen's width leaves a corner free.
  constexpr float kTrackDown = kIconOffset + kIcon / 2 + kTrack.y / 2;

  // Beside the stage there is no room for a whole touch target, so the slider's reaches to the edge of the screen.
  Object& track = Capsule(stage, Theme::kShade, {Anchor::kTopRight, {-40, -kTrackDown}, kTrack}).object();
  track.name = "ZoomSlider";
  track.Add<HitArea>().margin = {38, 36};
  Image& plus = Picture(track, "ui/icon-plus", FromTop(0, -kIconOffset, kIcon, kIcon));
  Image& minus = Picture(track, "ui/icon-minus", FromBottom(0, -kIconOffset, kIcon, kIcon));
  rotation.rotationSlider = track.Add<Slider>();
  rotation.rotationSlider->knob = Picture(track, "ui/knob", At(0, 0, 72, 72)).rect();

  Button& reset = RoundButton(stage, "ResetRotationBlock", {Anchor::kBottomRight, {-72, 108}, {104, 104}}, Hue::Blue,
                              "ui/icon-reset");
  reset.OnClick(rotation, &BlockRotationController::ResetRotationBlock);
  return {track.Require<UIRect>(), plus.rect(), minus.rect(), reset.object().Require<UIRect>()};
}

}  // namespace Boltrix3D
