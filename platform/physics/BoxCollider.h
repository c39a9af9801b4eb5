#pragma once
// BoxCollider: an axis-aligned box in the object's local axes, scaled per axis.
#include "platform/physics/Collider.h"

namespace swish {

struct BoxColliderSetup : ColliderSetup {
  Vec3 size{1.0f};  // full edge lengths in metres before scaling
  bool operator==(const BoxColliderSetup&) const = default;
};

class BoxCollider : public ColliderWith<BoxColliderSetup> {
 protected:
  void BuildParts(std::vector<ColliderPart>& out, const Vec3& scale) const override;
};

}  // namespace swish
