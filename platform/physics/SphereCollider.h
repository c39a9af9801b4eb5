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
  struct Sphere {
    Vec3 center;
    float radius;
  };
  // World centre and radius, as the cloth sees it. Every net asks every frame; both are kept
  // while the transform and the setup's centre and radius stay as they were.
  const Sphere& WorldSphere() const;

 protected:
  void BuildParts(std::vector<ColliderPart>& out, const Vec3& scale) const override;

 private:
  mutable bool worldKept_ = false;
  mutable std::uint64_t worldVersion_ = 0;  // the transform's WorldVersion for it
  mutable Vec3 keptCenter_{0.0f};           // setup.center and setup.radius for it
  mutable float keptRadius_ = 0.0f;
  mutable Sphere world_{};
};

}  // namespace swish
