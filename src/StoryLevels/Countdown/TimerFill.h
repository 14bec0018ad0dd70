#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "StoryLevels/Hazards/Death.h"

namespace Boltrix3D {

// The countdown of a timed level: drains a bar, and fails the level when the time is up. Every reference is optional.
class TimerFill : public Component {
 public:
  static inline Ref<TimerFill> Instance;

  Ref<Image> fillImage;
  Ref<Label> timerText;
  float timer = 120;
  Color fullColor{0, 1, 0}, halfColor = Color::Hex(0xffeb04), lowColor{1, 0, 0};
  Template effect;  // played at the character when the time is up
  Ref<Object> player3D;
  float delayBeforePlayerRemove = 0.5f, delayBeforeFail = 0.8f;
  bool stopTimer = false;

  // For good. It does not call off a time-up that has begun.
  void StopTimer();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { StopTimer(); }

  Routine CountDown();
  Routine TimeUp();
  void ShowTime(float secondsLeft);
  void Tint(Color color);

  RoutineHandle countdown_;
  Death::ReadyEffect effect_;
};

}  // namespace Boltrix3D
