/*
 * Carries a screw to its seat in three stages that callers await in order. Unscrew stops older
 * tweens and plays the animators for a set time, FlyTo hangs the screw under its new place and
 * tweens it there, and Land bounces it and fixes the final pose. Timings and seat come from the
 * flight's own constants, so boxes and holes share this code.
 */
#include "Game/StoryLevel/StoryScrewFlight.h"

#include "Core/SoundHandler.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Tween/Tweens.h"
#include "Platform/Log.h"

namespace Boltrix3D {

namespace {

Routine UntilFinished(Tween tween) {
  while (tween.IsPlaying()) co_await Wait::NextFrame();
}

// Overshoots less than Ease::OutBack, which would swing a screw from far away right past its box.
Curve GentleOutBack() { return Curve({{0, 0, 4}, {1, 1, 0}}); }

}  // namespace

Routine StoryScrewFlight::Unscrew(Ref<Screw> screw) const {
  Object& object = screw->object();
  screw->ShowEffect();
  if (auto* collider = object.Get<Collider2D>()) collider->SetEnabled(false);
  Tween::KillAll(object);

  if (!object.Parent())
    Log::Warning("{} '{}' has NO parent transform - skipping parent animator lookup.", logTag, object.name);
  const Ref<Animator> above = object.Parent() ? object.Parent()->GetInParents<Animator>() : nullptr;
  const Ref<Animator> own = object.Get<Animator>();
  const auto animate = [&](bool enabled) {
    if (above) above->SetEnabled(enabled);
    if (own) own->SetEnabled(enabled);
  };
  animate(true);
  co_await Wait::Seconds(unscrewSeconds);
  // Switched off before FlyTo, so that the animators do not work against its tweens.
  animate(false);
}

Routine StoryScrewFlight::FlyTo(Ref<Object> screw, Ref<Object> place) const {
  constexpr float kSeconds = 0.22f;
  // Comes before the tweens, as `seat` and `seatAngles` are relative to the new parent.
  screw->SetParent(&*place);
  Tweens::LocalMove(*screw, seat, kSeconds).Eased(GentleOutBack());
  Tweens::LocalRotate(*screw, FromEuler(seatAngles), kSeconds).OnComplete([] {
    SoundHandler::Instance->PlaySound(SoundType::ScrewLand);
  });
  // Only the scale tween is waited for. The move and the turn start at the same moment and run
  // alongside it.
  return UntilFinished(Tweens::Scale(*screw, 1.12f, kSeconds).BackAndForth(2));
}

Routine StoryScrewFlight::Land(Ref<Object> screw) const {
  Routine bouncing = UntilFinished(Tweens::PunchScale(*screw, Vec3(bounce), bounceSeconds, 8, 0.8f));
  co_await bouncing;
  // Sets the exact pose, whatever the tweens left behind.
  screw->SetLocalPosition(seat);
  screw->SetLocalRotation(FromEuler(seatAngles));
}

}  // namespace Boltrix3D
