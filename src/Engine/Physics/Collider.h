#pragma once

#include <memory>
#include <span>

#include "Engine/Math/Vectors.h"
#include "Engine/Scene/Component.h"

class btCollisionShape;

namespace Boltrix3D {

// A box in an object's own space.
struct Box {
  Vec3 centre{0}, halfSize{0.5f};
};

// The solid shape of an object, for rays, overlaps and rigid bodies: one or more convex hulls.
class Collider : public Component {
 public:
  using Hull = std::vector<Vec3>;

  ~Collider() override;

  static std::span<Collider* const> Running();

  const std::vector<Hull>& Hulls() const { return hulls_; }
  Box LocalBounds() const { return bounds_; }
  // One Bullet shape for each hull, made on first use.
  std::span<const std::unique_ptr<btCollisionShape>> Shapes();

 protected:
  explicit Collider(std::vector<Hull> hulls);

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Hull> hulls_;
  Box bounds_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Box box);
};

// Each hull is the convex wrapping of its points.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(std::vector<Hull> hulls) : Collider(std::move(hulls)) {}
};

}  // namespace Boltrix3D
