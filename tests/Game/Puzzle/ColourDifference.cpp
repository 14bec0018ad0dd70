/*
 * Converts sRGB colours to L*a*b* and scores how different two of them look. ToLab undoes the sRGB
 * gamma, passes through XYZ and returns Lab values; Ciede2000 takes two of those and corrects
 * their lightness, chroma and hue differences before joining them. Hues are kept in degrees from 0
 * to 360, so angles pass through Radians or Degrees around the trigonometric calls.
 */
#include "Game/Puzzle/ColourDifference.h"

#include <cmath>
#include <numbers>

namespace Boltrix3D {

namespace {

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

}  // namespace

Lab ToLab(Color color) {
  const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  const double r = linear(color.r), g = linear(color.g), b = linear(color.b);
  const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  // Dividing by the white point brings white, {1, 1, 1}, to about 1 on the three axes, which gives
  // L = 116 - 16 = 100 and a and b near 0.
  const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047), y = f(0.2126 * r + 0.7152 * g + 0.0722 * b),
               z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
  return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

double Ciede2000(Lab one, Lab two) {
  const auto g7 = [](double c) { return std::sqrt(std::pow(c, 7) / (std::pow(c, 7) + std::pow(25.0, 7))); };
  // Near grey g7 is close to 0, so g nears 0.5 and a is stretched by about half; at high chroma g
  // fades to 0.
  const double g = 0.5 * (1 - g7((std::hypot(one.a, one.b) + std::hypot(two.a, two.b)) / 2));
  const double a1 = (1 + g) * one.a, a2 = (1 + g) * two.a;
  const double c1 = std::hypot(a1, one.b), c2 = std::hypot(a2, two.b);
  const auto hue = [](double b, double a) { return std::fmod(Degrees(std::atan2(b, a)) + 360, 360); };
  const double h1 = hue(one.b, a1), h2 = hue(two.b, a2);
  // The short way round the circle: from 350 to 10 the raw difference is -340, which becomes 20.
  double dh = h2 - h1;
  if (c1 * c2 == 0)
    dh = 0;
  else if (dh > 180)
    dh -= 360;
  else if (dh < -180)
    dh += 360;
  const double dL = two.L - one.L, dC = c2 - c1, dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2));
  const double meanL = (one.L + two.L) / 2, meanC = (c1 + c2) / 2;
  double meanH = h1 + h2;
  // The mean must lie on the short arc as well: 350 and 20 sum to 370 and give (370 - 360) / 2 =
  // 5, not 185. A grey has hue 0 here, so the plain sum is the other colour's hue.
  if (c1 * c2 != 0) meanH = std::abs(h1 - h2) <= 180 ? meanH / 2 : (meanH + (meanH < 360 ? 360 : -360)) / 2;
  const double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) + 0.24 * std::cos(Radians(2 * meanH)) +
                   0.32 * std::cos(Radians(3 * meanH + 6)) - 0.2 * std::cos(Radians(4 * meanH - 63));
  const double sL = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
  const double sC = 1 + 0.045 * meanC, sH = 1 + 0.015 * meanC * t;
  // Ties the chroma and hue terms together for blues: the exponential peaks at a mean hue of 275
  // and dies away on both sides.
  const double rT = -std::sin(Radians(60 * std::exp(-std::pow((meanH - 275) / 25, 2)))) * 2 * g7(meanC);
  return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) + rT * dC / sC * dH / sH);
}

}  // namespace Boltrix3D
