#pragma once

#include <array>
#include <limits>
#include <optional>

#include "Engine/Math/Ray.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// Queries see the colliders where their objects are at this moment, not where the last physics step left them.

struct RayFilter {
  float maxDistance = std::numeric_limits<float>::max();
  LayerMask layers = kAllLayers;
  std::array<const Object*, 2> ignored{};  // those that the ray starts inside
};

struct RayHit {
  Collider* collider = nullptr;
  float distance = 0;
};

// The nearest hit.
std::optional<RayHit> Raycast(const Ray& ray, const RayFilter& filter = {});

// The object whose collider the cameras show at a screen point, or null.
Object* PickObject(Vec2 screenPoint, LayerMask layers = kAllLayers);

// The colliders that reach into a box of the world.
std::vector<Ref<Collider>> OverlapBox(Vec3 centre, Vec3 halfSize, Quat rotation, LayerMask layers = kAllLayers);

}  // namespace Boltrix3D
