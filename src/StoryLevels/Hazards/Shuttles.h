#pragma once

#include "Engine/Tween/Tweens.h"

namespace Boltrix3D {

// Slides a part back and forth along an axis, from its first frame until it is stopped.
class Shuttle : public Component {
 public:
  Ref<Object> drill;  // the moving part
  float moveDistance = 0.5f;
  float duration = 3;  // each way

 protected:
  explicit Shuttle(Vec3 axis) : axis_(axis) {}

  void Halt() { tween_.Kill(); }

 private:
  void OnStart() override {
    const Vec3 farEnd = drill->LocalPosition() + axis_ * moveDistance;
    tween_ = Tweens::LocalMove(*drill, farEnd, duration).Eased(Ease::InOutSine).BackAndForth();
  }

  Vec3 axis_;
  Tween tween_;
};

// A drill that jabs sideways.
class spikeObstacale : public Shuttle {
 public:
  spikeObstacale() : Shuttle(kRight) {}

  void StopDrill() { Halt(); }
  // Nothing ever resumes a drill, so a pause is as good as a stop.
  void PauseDrill() { Halt(); }
};

// An arrow that jabs upwards.
class MovingArrow : public Shuttle {
 public:
  MovingArrow() : Shuttle(kUp) {}

  void StopArrow() { Halt(); }
};

}  // namespace Boltrix3D
