/*
 * Gives a sphere collider both as a cached world-space centre and radius and as a Bullet shape in
 * the collider's frame; both take the radius from the largest scale axis.
 */
#include "platform/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderParts.h"
#include "platform/scene/Transform.h"

namespace swish {
namespace {
float LargestAxis(const Vec3& scale) {
  // A mirrored axis counts by its size: scale (1, -2, 1) turns radius 0.5 into 1.
  const Vec3 a = glm::abs(scale);
  return std::max(a.x, std::max(a.y, a.z));
}
}  // namespace

const SphereCollider::Sphere& SphereCollider::WorldSphere() const {
  const Transform& t = transform();
  const std::uint64_t version = t.WorldVersion();
  // Setup edits don't show in the transform's version, so centre and radius are compared as well.
  if (worldKept_ && version == worldVersion_ && SameBits(setup.center, keptCenter_) &&
      SameBits(setup.radius, keptRadius_))
    return world_;
  const Vec3 scale = t.LossyScale();
  world_ = {t.Position() + t.Rotation() * (setup.center * scale),
            setup.radius * LargestAxis(scale)};
  worldKept_ = true;
  worldVersion_ = version;
  keptCenter_ = setup.center;
  keptRadius_ = setup.radius;
  return world_;
}

void SphereCollider::BuildParts(std::vector<ColliderPart>& out, const Vec3& scale) const {
  out.push_back({std::make_unique<btSphereShape>(setup.radius * LargestAxis(scale)),
                 btTransform(btQuaternion::getIdentity(), ToBullet(setup.center * scale))});
}

}  // namespace swish
