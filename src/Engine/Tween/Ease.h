#pragma once

namespace Boltrix3D {

enum class Ease {
  Linear,
  InSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutQuint,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

// Maps progress from 0 to 1 onto eased progress, which starts at 0, ends at 1 and may overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace Boltrix3D
