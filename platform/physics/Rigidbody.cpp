#include "platform/physics/Rigidbody.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderParts.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace swish {
namespace {
constexpr float kMinimumMass = 1e-4f;
// A relative pose this close to the built one counts as unchanged (float noise of the parents).
constexpr float kPoseTolerance = 1e-5f;

bool Near(const Vec3& a, const Vec3& b) {
  return glm::all(glm::lessThan(glm::abs(a - b), Vec3(kPoseTolerance)));
}
bool Near(const Quat& a, const Quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - kPoseTolerance; }
}  // namespace

Rigidbody::Rigidbody() : empty_(std::make_unique<btEmptyShape>()) {
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, empty_.get(),
                                                btVector3(0.4f, 0.4f, 0.4f));

  body_ = std::make_unique<btRigidBody>(info);
  body_->setActivationState(DISABLE_DEACTIVATION);
  body_->setUserPointer(this);
  body_->setUserIndex(static_cast<int>(PhysicsOwnerKind::Rigidbody));
}

// Normally OnDisable has already left the world; this keeps the world from ever holding a
// freed body.
Rigidbody::~Rigidbody() { PhysicsWorld::Leave(*this, world_); }

Vec3 Rigidbody::velocity() const { return ToVec3(body_->getLinearVelocity()); }
void Rigidbody::SetVelocity(const Vec3& v) { body_->setLinearVelocity(ToBullet(v)); }
Vec3 Rigidbody::angularVelocity() const { return ToVec3(body_->getAngularVelocity()); }
void Rigidbody::SetAngularVelocity(const Vec3& w) { body_->setAngularVelocity(ToBullet(w)); }

void Rigidbody::AddImpulse(const Vec3& impulse) {
  if (setup.isKinematic) return;
  // Read the mass from the setup, so an impulse right after AddComponent uses the mass set there.
  SetVelocity(velocity() + impulse / std::max(setup.mass, kMinimumMass));
}

void Rigidbody::OnEnable() { PhysicsWorld::Join(*this, world_); }

void Rigidbody::OnDisable() { PhysicsWorld::Leave(*this, world_); }

void Rigidbody::LeaveWorld() {
  if (inWorld_ && world_) world_->dynamics().removeRigidBody(body_.get());
  inWorld_ = false;
}

void Rigidbody::ForgetPart(const Collider& collider) {
  LeaveWorld();
  shapeDirty_ = true;
  std::erase_if(parts_, [&](const Part& p) { return p.collider == &collider; });
  std::replace(partOfChild_.begin(), partOfChild_.end(), const_cast<Collider*>(&collider),
               static_cast<Collider*>(nullptr));
}

inline bool Rigidbody::PartInPlace(std::size_t i, const Collider& collider, bool moved) const {
  // A collider on the body's own object keeps its place, and the write-back after a step moves
  // the transform without changing its scale.
  const Transform& t = collider.transform();
  return parts_[i].collider == &collider && !moved &&
         (&t == &transform() || t.WorldVersion() == parts_[i].version);
}

inline bool Rigidbody::GravityStale(const PhysicsWorld& world) const {
  return !gravitySet_ || gravityOn_ != (setup.useGravity && !setup.isKinematic) ||
         !SameBits(world.Gravity(), gravitySetTo_);
}

bool Rigidbody::InSync(const PhysicsWorld& world, const std::vector<Collider*>& colliders) const {
  if (!inWorld_ || shapeDirty_ || transform().WorldVersion() != syncedVersion_ ||
      colliders.size() != parts_.size() || !setupApplied_ || !(setup == applied_) ||
      GravityStale(world))
    return false;
  for (std::size_t i = 0; i < colliders.size(); ++i)
    if (!PartInPlace(i, *colliders[i], false) || colliders[i]->SetupChangedSinceBuild())
      return false;
  return true;
}

void Rigidbody::Sync(PhysicsWorld& world, const std::vector<Collider*>& colliders) {
  WritePose();  // what follows reads the transform
  const Transform& t = transform();
  // While the world versions read as at the last step, the body and its colliders stand where
  // they stood then, at the scales their parts were built for: only the colliders' setups can
  // have changed.
  const std::uint64_t version = t.WorldVersion();
  const bool moved = !inWorld_ || version != syncedVersion_;
  Vec3 position = syncedPosition_;
  Quat rotation = syncedRotation_;
  if (moved) {
    position = t.Position();
    rotation = t.Rotation();
  }
  const Quat toBody = glm::inverse(rotation);
  auto place = [&](Collider* c) {
    const Transform& ct = c->transform();
    Part part{c, Vec3(0.0f), IdentityRotation(), ct.WorldVersion()};
    if (&ct != &t) {
      part.position = toBody * (ct.Position() - position);
      part.rotation = toBody * ct.Rotation();
    }
    return part;
  };

  // The shape: rebuilt when its colliders, their setups or their places on the body changed.
  bool rebuild = shapeDirty_ || colliders.size() != parts_.size();
  for (std::size_t i = 0; i < colliders.size() && !rebuild; ++i) {
    Collider& c = *colliders[i];
    if (parts_[i].collider != &c) {
      rebuild = true;
    } else if (PartInPlace(i, c, moved)) {
      rebuild = c.SetupChangedSinceBuild();
    } else {
      const Part part = place(&c);
      rebuild = !Near(parts_[i].position, part.position) ||
                !Near(parts_[i].rotation, part.rotation) ||
                c.PartsStale(c.transform().LossyScale());
      parts_[i].version = part.version;
    }
  }
  if (rebuild) {
    std::vector<Part> wanted;
    wanted.reserve(colliders.size());
    for (Collider* c : colliders) wanted.push_back(place(c));
    LeaveWorld();
    RebuildShape(std::move(wanted));
  }
  if (!setupApplied_ || !(setup == applied_)) {
    LeaveWorld();
    ApplySetup();
  }
  // Gravity is set again only when it changes (or the mass does: Bullet keeps it as a force).
  if (GravityStale(world)) {
    const bool gravity = setup.useGravity && !setup.isKinematic;
    body_->setFlags(gravity ? body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                            : body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(gravity ? ToBullet(world.Gravity()) : btVector3(0, 0, 0));
    gravitySet_ = true;
    gravityOn_ = gravity;
    gravitySetTo_ = world.Gravity();
  }

  // The pose: a kinematic body follows its transform (Bullet derives its velocity from the
  // move); a dynamic one is teleported when the game moved its transform.
  // A kinematic body in the world already stands at the pose of the same bits.
  if (setup.isKinematic) {
    if (!inWorld_ || !SameBits(position, syncedPosition_) || !SameBits(rotation, syncedRotation_)) {
      const btTransform pose = ToBullet(position, rotation);
      body_->setWorldTransform(pose);
      if (!inWorld_) body_->setInterpolationWorldTransform(pose);
    }
  } else if (!inWorld_ || position != syncedPosition_ || rotation != syncedRotation_) {
    const btTransform pose = ToBullet(position, rotation);
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
  }
  syncedPosition_ = position;
  syncedRotation_ = rotation;
  syncedVersion_ = version;

  if (!inWorld_) {
    namespace group = collision_group;
    world.dynamics().addRigidBody(body_.get(),
                                  setup.isKinematic ? group::kKinematic : group::kDynamic,
                                  setup.isKinematic ? group::kKinematicMask : group::kDynamicMask);
    world_ = &world;
    inWorld_ = true;
  }
}

void Rigidbody::RebuildShape(std::vector<Part> wanted) {
  for (const Part& p : parts_)
    if (p.collider->partOf_ == this) p.collider->partOf_ = nullptr;
  parts_ = std::move(wanted);
  partOfChild_.clear();
  compound_.reset();
  for (const Part& p : parts_) {
    Collider& c = *p.collider;
    c.partOf_ = this;
    const Vec3 scale = c.transform().LossyScale();
    if (c.PartsStale(scale)) c.RebuildParts(scale);
  }
  btCollisionShape* shape = empty_.get();
  const bool single = parts_.size() == 1 && parts_.front().collider->parts_.size() == 1 &&
                      parts_.front().position == Vec3(0.0f) &&
                      parts_.front().rotation == IdentityRotation() &&
                      parts_.front().collider->parts_.front().pose == btTransform::getIdentity();
  if (single) {
    shape = parts_.front().collider->parts_.front().shape.get();
    partOfChild_.push_back(parts_.front().collider);
  } else if (!parts_.empty()) {
    // One flat compound, so each contact's child index names the collider it touched.
    compound_ = std::make_unique<btCompoundShape>();
    for (const Part& p : parts_) {
      const btTransform place = ToBullet(p.position, p.rotation);
      for (const ColliderPart& cp : p.collider->parts_) {
        compound_->addChildShape(place * cp.pose, cp.shape.get());
        partOfChild_.push_back(p.collider);
      }
    }
    shape = compound_.get();
  }
  body_->setCollisionShape(shape);
  if (!parts_.empty()) parts_.front().collider->ApplySurface(*body_);

  // Fast spheres sweep against solid colliders between steps instead of passing through a rim.
  float ccdRadius = 0.0f;
  if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE)
    ccdRadius = static_cast<btSphereShape*>(shape)->getRadius();
  body_->setCcdMotionThreshold(ccdRadius * 0.25f);
  body_->setCcdSweptSphereRadius(ccdRadius * 0.9f);
  shapeDirty_ = false;
  fullTurnKept_ = false;
  setupApplied_ = false;  // the mass properties depend on the shape
}

void Rigidbody::ApplySetup() {
  btCollisionShape* shape = body_->getCollisionShape();
  if (setup.isKinematic) {
    body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body_->setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    body_->setCollisionFlags(body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    const float mass = std::max(setup.mass, kMinimumMass);
    // A body with no shape spins like a ball of half a metre.
    btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);
    if (shape != empty_.get()) shape->calculateLocalInertia(mass, inertia);
    body_->setMassProps(mass, inertia);
  }
  body_->updateInertiaTensor();
  body_->setDamping(std::clamp(setup.drag, 0.0f, 1.0f), std::clamp(setup.angularDrag, 0.0f, 1.0f));
  body_->setActivationState(DISABLE_DEACTIVATION);
  applied_ = setup;
  setupApplied_ = true;
  gravitySet_ = false;  // Bullet's gravity force follows the new mass
}

void Rigidbody::AfterStep(bool inContact, const Vec3& gravity, float fixedStep) {
  if (!inWorld_ || setup.isKinematic) return;
  if (!inContact && setup.useGravity) {
    btTransform pose = body_->getWorldTransform();
    pose.getOrigin() -= ToBullet(gravity) * (0.5f * fixedStep * fixedStep);
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
  }
  poseToWrite_ = true;
}

void Rigidbody::WritePose() {
  if (!poseToWrite_) return;
  poseToWrite_ = false;
  const btTransform& pose = body_->getWorldTransform();
  Transform& t = transform();
  t.SetPositionAndRotation(ToVec3(pose.getOrigin()), ToQuat(pose.getRotation()));
  syncedPosition_ = t.Position();
  syncedRotation_ = t.Rotation();
  syncedVersion_ = t.WorldVersion();
}

}  // namespace swish
