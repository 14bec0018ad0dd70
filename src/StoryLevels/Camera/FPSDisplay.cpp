/*
 * Counts frames and real time until updateInterval has passed, then shows their quotient on a
 * label that OnStart builds.
 */
#include "StoryLevels/Camera/FPSDisplay.h"

#include <fmt/core.h>

#include "Engine/Math/Scalars.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/Canvas.h"

namespace Boltrix3D {

// It brings its own canvas, so that adding it to any object is enough.
void FPSDisplay::OnStart() {
  // This sets the target for the whole game, not only for the overlay.
  Host::SetTargetFrameRate(120);
  Object& overlay = object().AddChild("Overlay").Add<Canvas>(std::numeric_limits<int>::max()).object();
  Object& text = overlay.AddChild("FrameRate");
  text.Add<UIRect>(Layout{Anchor::kTopLeft, {20, -20}, {200, 50}, {0, 1}});
  label_ = text.Add<Label>();
  label_->fontSize = 36;
  label_->color = {1, 0, 0};
  label_->SetText("FPS: 0");
}

void FPSDisplay::OnUpdate() {
  ++frames;
  if ((accumulatedTime += Time::RealDelta()) < updateInterval) return;
  // 30 frames in 0.5 seconds give 60. Both counters restart from zero, so each figure covers its
  // own interval alone.
  fps = static_cast<float>(std::exchange(frames, 0)) / std::exchange(accumulatedTime, 0);
  label_->SetText(fmt::format("FPS: {}", RoundToInt(fps)));
}

}  // namespace Boltrix3D
