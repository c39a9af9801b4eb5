#pragma once
// RingCollider: a hoop's rim. A ring of `segments` capsules around a circle that lies in the
// object's XZ plane, centred on `center`: a ball bounces off the tube and falls freely through
// the middle. The circle scales with the X and Z scale, the tube with the largest axis.
#include "platform/physics/Collider.h"

namespace swish {

struct RingColliderSetup : ColliderSetup {
  float radius = 0.23f;      // metres from the centre to the middle of the tube
  float tubeRadius = 0.02f;  // metres
  int segments = 16;         // capsules around the circle; at least 3 are used
  bool operator==(const RingColliderSetup&) const = default;
};

class RingCollider : public ColliderWith<RingColliderSetup> {
 protected:
  void BuildParts(std::vector<ColliderPart>& out, const Vec3& scale) const override;
};

}  // namespace swish
