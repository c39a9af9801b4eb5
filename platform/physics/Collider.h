#pragma once
// Collider: the base of the shapes that collide and sense (SphereCollider, BoxCollider,
// RingCollider).
//
// A solid collider moves with the nearest live Rigidbody on its object or one of its parents and
// becomes part of that body's shape. A collider with no Rigidbody above it stands alone: it is
// static, and follows its transform when the game (or an animation) moves it. A trigger always
// stands alone and follows its transform, even on a rigid body's object; it senses rigid bodies'
// solid colliders and blocks nothing.
//
// Following its transform, a standalone collider is teleported to its new pose each step and
// has no speed of its own, so a ball it moves into is pushed out of it rather than struck: an
// obstacle or basket that moves (by the game, or with an animated parent) and must push a ball
// needs a kinematic Rigidbody on its object (Rigidbody::setup.isKinematic), which moves with
// the speed of its transform.
//
// A collider that is switched off (SetEnabled(false), or its object inactive) leaves the world:
// it reports nothing and blocks nothing. Shapes scale with the transform's lossy scale.
// Changes to `setup` take effect at the next physics step.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Transform.h"

class btCollisionObject;
class btCompoundShape;

namespace swish {

class PhysicsWorld;
class Rigidbody;
struct ColliderPart;

// What every kind of collider has in its setup.
struct ColliderSetup {
  bool isTrigger = false;
  Vec3 center{0.0f};  // the shape's centre in the object's local axes, metres before scaling
  // The surface. A contact bounces as much as the bouncier of its two surfaces, and grips with
  // the geometric mean of their frictions.
  float bounciness = 0.0f;  // share of the approach speed given back on impact, 0..1
  float friction = 0.6f;
  bool operator==(const ColliderSetup&) const = default;
};

class Collider : public Component {
 public:
  ~Collider() override;

  // The kind's setup, as every kind has it (a pointer, not a virtual call: the world asks each
  // collider at every step).
  const ColliderSetup& common() const { return *common_; }
  bool isTrigger() const { return common().isTrigger; }
  // The live Rigidbody on this object or its nearest parent that has one; null if none.
  Rigidbody* attachedRigidbody() const;
  // Creation order of colliders; contact entries are delivered in this order.
  std::uint64_t serial() const { return id(); }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider();
  // Appends the primitive shapes for an object of this lossy scale, in the collider's frame.
  virtual void BuildParts(std::vector<ColliderPart>& out, const Vec3& scale) const = 0;
  virtual bool SetupChangedSinceBuild() const = 0;
  virtual void RememberBuiltSetup() = 0;

  const ColliderSetup* common_ = nullptr;  // set by the kind to its own setup

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;

  // Whether the parts were built for another setup or scale (or not at all).
  bool PartsStale(const Vec3& scale) const;
  void RebuildParts(const Vec3& scale);
  // For a collider that stands alone: whether its own collision object is in the world at its
  // transform, built for its setup and scale; and putting it there.
  bool StandsAsPlaced() const;
  void PlaceStandalone(PhysicsWorld& world);
  // The standalone object's box in the world, as Bullet's shape bounds it at its pose; kept
  // until the object is built again or moves.
  void WorldBox(Vec3& low, Vec3& high) const;
  void BuildObject();
  void ApplySurface(btCollisionObject& object) const;
  // Takes the standalone object out of the world now.
  void LeaveWorld();

  PhysicsWorld* world_ = nullptr;  // set while registered
  Rigidbody* stepBody_ = nullptr;  // attachedRigidbody() as of this physics step
  bool stepBodyKnown_ = false;     // stepBody_ was found since the collider joined the world
  std::vector<ColliderPart> parts_;
  bool partsBuilt_ = false;
  Vec3 builtScale_{1.0f};
  // Standalone state.
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btCollisionObject> object_;
  bool inWorld_ = false;
  Vec3 placedPosition_{0.0f};
  Quat placedRotation_ = IdentityRotation();
  std::uint64_t placedVersion_ = 0;  // the transform's world version when last placed
  mutable bool boxKept_ = false;
  mutable Vec3 boxLow_{0.0f}, boxHigh_{0.0f};
  // The body this collider is built into, if any.
  Rigidbody* partOf_ = nullptr;
};

// Asked of every standalone collider at each frame's first step.
inline bool Collider::StandsAsPlaced() const {
  // Most colliders stand still: while the world version reads as when the collider was last
  // placed, its pose and scale are those it was placed and built at.
  return inWorld_ && transform().WorldVersion() == placedVersion_ && !SetupChangedSinceBuild();
}

// A collider kind with its own setup struct, which extends ColliderSetup.
template <typename SetupType>
class ColliderWith : public Collider {
 public:
  using Setup = SetupType;
  Setup setup;

  ColliderWith() { common_ = &setup; }

 protected:
  bool SetupChangedSinceBuild() const override { return !(setup == built_); }
  void RememberBuiltSetup() override { built_ = setup; }

 private:
  Setup built_;
};

}  // namespace swish
