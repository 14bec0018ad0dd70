/*
 * Evaluates easing curves. Evaluate settles both ends itself, then picks a formula; most are a
 * slow-starting curve, used as it is or passed to Out or InOut for its mirrored forms, while the
 * elastic and bounce endings have formulas of their own.
 */
#include "Engine/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Boltrix3D {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quint(float t) { return t * t * t * t * t; }

// Dips to about -0.1 near t = 0.42 before it rises to 1; through Out, that becomes an overshoot to
// about 1.1.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// The eases above start slowly; these two turn one into its ending and its symmetric form.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float OutElastic(float t) { return 1 + std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * 2 * kPi / 3); }

float OutBounce(float t) {
  // Four parabolas, each hop a quarter as high as the one before.
  const float x = t * 2.75f;
  // Neighbouring pieces meet at 1: at x = 2, 0.5 squared + 0.75 and 0.25 squared + 0.9375 are both
  // 1.
  if (x < 1) return Quad(x);
  if (x < 2) return Quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
  return Quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  // Also makes the end exact: OutElastic's formula would give about 1.0005 here.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return Sine(t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::OutQuint: return Out(Quint, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

}  // namespace Boltrix3D
