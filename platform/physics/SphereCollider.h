#pragma once
// SphereCollider: a ball. Scaled by the largest axis of the object's lossy scale.
#include "platform/physics/Collider.h"

namespace swish {

struct SphereColliderSetup : ColliderSetup {
  float radius = 0.5f;  // metres before scaling
  bool operator==(const SphereColliderSetup&) const = default;
};

class SphereCollider : public ColliderWith<SphereColliderSetup> {
 public:
  // World centre and radius, as the cloth sees it.
  Vec3 WorldCenter() const;
  float WorldRadius() const;

 protected:
  void BuildParts(std::vector<ColliderPart>& out, const Vec3& scale) const override;
};

}  // namespace swish
