/*
 * Approximates a hoop by a closed chain of capsules, one per chord of the scaled circle, and
 * appends them in the collider's own frame, with scale but no rotation applied.
 */
#include "platform/physics/RingCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderParts.h"

namespace swish {

void RingCollider::BuildParts(std::vector<ColliderPart>& out, const Vec3& scale) const {
  const int segments = std::max(setup.segments, 3);
  const Vec3 a = glm::abs(scale);
  const float tube = setup.tubeRadius * std::max(a.x, std::max(a.y, a.z));
  const Vec3 centre = setup.center * scale;
  // A ring needs some size for its chords to have a direction.
  const float radius = std::max(setup.radius, 1e-3f);
  auto pointAt = [&](int i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    return centre + Vec3(std::cos(angle) * radius * std::max(a.x, 1e-3f), 0.0f,
                         std::sin(angle) * radius * std::max(a.z, 1e-3f));
  };
  // One capsule along each chord; Bullet's capsules lie along their Y axis.
  for (int i = 0; i < segments; ++i) {
    const Vec3 from = pointAt(i);
    // The last chord ends at a full turn, back at the first point, which closes the ring. Chords
    // lie flat in XZ, so they are never opposite to Y, where the rotation's axis would be
    // ambiguous.
    const Vec3 chord = pointAt(i + 1) - from;
    const float length = glm::length(chord);
    const Quat along = glm::rotation(Vec3(0.0f, 1.0f, 0.0f), chord / length);
    // The length excludes the round caps, which centre on the chord's ends, so neighbouring
    // capsules overlap at the joints.
    out.push_back({std::make_unique<btCapsuleShape>(tube, length),
                   btTransform(ToBullet(along), ToBullet(from + chord * 0.5f))});
  }
}

}  // namespace swish
