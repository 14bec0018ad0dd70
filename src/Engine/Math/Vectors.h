#pragma once

// Space is left-handed: x right, y up, z away from the camera.

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Boltrix3D {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline float LengthSquared(Vec2 v) { return glm::dot(v, v); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }

// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vec3 NormalizedOrZero(Vec3 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec3(0);
}

inline Quat TurnAbout(Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); }

// Euler angles are degrees, applied about z, then x, then y.
inline Quat FromEuler(Vec3 degrees) {
  return TurnAbout(kUp, degrees.y) * TurnAbout(kRight, degrees.x) * TurnAbout(kForward, degrees.z);
}

inline Vec3 ToEuler(Quat rotation) {
  const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
  const float pitch = glm::asin(glm::clamp(-forward.y, -1.0f, 1.0f));
  // Looking straight up or down, yaw and roll are the same turn.
  if (glm::abs(forward.y) > 0.99999f) return glm::degrees(Vec3(pitch, glm::atan(-right.z, right.x), 0));
  return glm::degrees(Vec3(pitch, glm::atan(forward.x, forward.z), glm::atan(right.y, up.y)));
}

// The shortest rotation that turns the unit vector `from` onto the unit vector `to`.
inline Quat TurnBetween(Vec3 from, Vec3 to) { return {from, to}; }

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }

}  // namespace Boltrix3D
