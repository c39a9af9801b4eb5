/*
 * Builds a collider's primitive shapes and, when it stands alone, keeps them in the Bullet world
 * as one static object. Enabling and disabling hand over to the physics world, which calls
 * PlaceStandalone once pose, scale or setup no longer match what was placed. The parts own the
 * shapes while the compound and the object merely point at them, so a rebuild drops the users
 * before the shapes.
 */
#include "platform/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderParts.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace swish {

Collider::Collider() = default;

// Normally OnDisable has already left the world; this keeps the world from ever holding a
// freed collider.
Collider::~Collider() { PhysicsWorld::Leave(*this, world_); }

// A body that is not live is passed over and the walk goes on, so a collider can still belong to a
// body further up.
Rigidbody* Collider::attachedRigidbody() const {
  for (Transform* t = &transform(); t != nullptr; t = t->Parent())
    if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>(); body && body->IsLive())
      return body;
  return nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Join(*this, world_); }

void Collider::OnDisable() { PhysicsWorld::Leave(*this, world_); }

bool Collider::PartsStale(const Vec3& scale) const {
  return !partsBuilt_ || SetupChangedSinceBuild() || scale != builtScale_;
}

void Collider::RebuildParts(const Vec3& scale) {
  // A standalone object is built over the parts' shapes: it goes with them, and is built again
  // over the new ones when the collider next stands alone (it may be a body's part meanwhile).
  LeaveWorld();
  object_.reset();
  compound_.reset();
  parts_.clear();
  BuildParts(parts_, scale);
  RememberBuiltSetup();
  builtScale_ = scale;
  partsBuilt_ = true;
}

void Collider::PlaceStandalone(PhysicsWorld& world) {
  const Transform& t = transform();
  const std::uint64_t version = t.WorldVersion();
  const Vec3 scale = t.LossyScale();
  if (!object_ || PartsStale(scale)) {
    LeaveWorld();
    RebuildParts(scale);
    BuildObject();
  }
  const Vec3 position = t.Position();
  const Quat rotation = t.Rotation();
  // A rebuild has just cleared inWorld_, so a new object gets its pose even if the transform did
  // not move.
  if (!inWorld_ || position != placedPosition_ || rotation != placedRotation_) {
    const btTransform pose = ToBullet(position, rotation);
    // A compound holds the part poses in its children; a lone shape has no such place, so its
    // offset goes into the object's pose. No compound means exactly one part, so front() exists.
    object_->setWorldTransform(compound_ ? pose : pose * parts_.front().pose);
    boxKept_ = false;
    placedPosition_ = position;
    placedRotation_ = rotation;
  }
  placedVersion_ = version;
  if (!inWorld_) {
    namespace group = collision_group;
    // Bullet takes the group and mask when the object is added, so a collider that turns from
    // solid to trigger has to leave and be added again.
    const bool trigger = isTrigger();
    world.dynamics().addCollisionObject(object_.get(), trigger ? group::kTrigger : group::kStatic,
                                        trigger ? group::kTriggerMask : group::kStaticMask);
    world_ = &world;
    inWorld_ = true;
  }
}

void Collider::BuildObject() {
  boxKept_ = false;
  compound_.reset();
  object_ = std::make_unique<btCollisionObject>();
  if (parts_.size() == 1) {
    object_->setCollisionShape(parts_.front().shape.get());
  } else {
    compound_ = std::make_unique<btCompoundShape>();
    for (const ColliderPart& part : parts_) compound_->addChildShape(part.pose, part.shape.get());
    object_->setCollisionShape(compound_.get());
  }
  object_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  ApplySurface(*object_);
  object_->setUserPointer(this);
  object_->setUserIndex(static_cast<int>(PhysicsOwnerKind::Collider));
}

void Collider::WorldBox(Vec3& low, Vec3& high) const {
  if (!boxKept_) {
    btVector3 l, h;
    object_->getCollisionShape()->getAabb(object_->getWorldTransform(), l, h);
    boxLow_ = ToVec3(l);
    boxHigh_ = ToVec3(h);
    boxKept_ = true;
  }
  low = boxLow_;
  high = boxHigh_;
}

void Collider::ApplySurface(btCollisionObject& object) const {
  // Bullet multiplies the frictions of a contact; square roots make that the geometric mean.
  // Restitutions combine as the larger (see PhysicsWorld).
  object.setRestitution(std::clamp(common().bounciness, 0.0f, 1.0f));
  // Raising negatives to zero keeps NaN out of the root. Frictions 0.9 and 0.4 are stored as about
  // 0.949 and 0.632, whose product is 0.6.
  object.setFriction(std::sqrt(std::max(common().friction, 0.0f)));
}

void Collider::LeaveWorld() {
  // Removal needs object_ and world_ still set, so callers clear them afterwards; a repeated call
  // finds inWorld_ false and removes nothing.
  if (inWorld_ && world_) world_->dynamics().removeCollisionObject(object_.get());
  inWorld_ = false;
}

}  // namespace swish
