/*
 * Builds the collider's single part, a Bullet box offset from the object's origin.
 */
#include "platform/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderParts.h"

namespace swish {

void BoxCollider::BuildParts(std::vector<ColliderPart>& out, const Vec3& scale) const {
  // Bullet takes half extents; abs keeps them positive under mirroring: size 2 at scale -3 gives
  // 3.
  const Vec3 halfExtents = glm::abs(setup.size * scale) * 0.5f;
  out.push_back({std::make_unique<btBoxShape>(ToBullet(halfExtents)),
                 btTransform(btQuaternion::getIdentity(), ToBullet(setup.center * scale))});
}

}  // namespace swish
