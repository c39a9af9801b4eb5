#include "platform/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderParts.h"
#include "platform/scene/Transform.h"

namespace swish {
namespace {
float LargestAxis(const Vec3& scale) {
  const Vec3 a = glm::abs(scale);
  return std::max(a.x, std::max(a.y, a.z));
}
}  // namespace

Vec3 SphereCollider::WorldCenter() const {
  const Transform& t = transform();
  return t.Position() + t.Rotation() * (setup.center * t.LossyScale());
}

float SphereCollider::WorldRadius() const {
  return setup.radius * LargestAxis(transform().LossyScale());
}

void SphereCollider::BuildParts(std::vector<ColliderPart>& out, const Vec3& scale) const {
  out.push_back({std::make_unique<btSphereShape>(setup.radius * LargestAxis(scale)),
                 btTransform(btQuaternion::getIdentity(), ToBullet(setup.center * scale))});
}

}  // namespace swish
