#pragma once
// Rigidbody: puts its object under physics. A dynamic body moves by gravity, velocity, impulses
// and contacts, and writes its world pose back to its transform after every step; a kinematic
// body follows its transform and pushes dynamic bodies aside.
//
// Its shape is the solid colliders on its object and on descendants that have no Rigidbody of
// their own (a compound when there are several); a body with no live solid collider flies
// through everything. The body's centre of mass is its object's origin.
//
// Setting the transform (of the object or of a parent) teleports the body there and keeps its
// velocity. A body added at run time joins the world at the next step; `setup` changes take
// effect at the next step too. Bodies never sleep.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;

namespace swish {

class Collider;
class PhysicsWorld;

class Rigidbody : public Component {
 public:
  struct Setup {
    float mass = 1.0f;  // kilograms; values below 1e-4 are taken as 1e-4
    bool useGravity = true;
    bool isKinematic = false;
    float drag = 0.0f;         // share of the velocity lost per second, 0..1
    float angularDrag = 0.0f;  // the same for the spin
    bool operator==(const Setup&) const = default;
  };
  Setup setup;

  Rigidbody();
  ~Rigidbody() override;

  // Metres per second, at the current moment of the simulation.
  Vec3 velocity() const;
  void SetVelocity(const Vec3& velocity);
  Vec3 angularVelocity() const;  // radians per second, world axes
  void SetAngularVelocity(const Vec3& radiansPerSecond);
  // Changes the velocity at once by impulse / mass (newton-seconds, world axes).
  void AddImpulse(const Vec3& impulse);

  void SetUseGravity(bool useGravity) { setup.useGravity = useGravity; }
  void SetKinematic(bool isKinematic) { setup.isKinematic = isKinematic; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;

  // Brings the Bullet body in line with the colliders found for it this step, the setup and the
  // transform, and puts it in the world.
  void Sync(PhysicsWorld& world, const std::vector<Collider*>& colliders);
  // Whether the body is in line already: nothing moved and no setup or gravity changed since.
  bool InSync(const PhysicsWorld& world, const std::vector<Collider*>& colliders) const;
  // Whether part `i` is `collider`, where it was at the last step (only its setup may differ).
  bool PartInPlace(std::size_t i, const Collider& collider, bool moved) const;
  bool GravityStale(const PhysicsWorld& world) const;
  // After a step. Bullet's semi-implicit Euler step moves a falling body by v dt + g dt^2 and so
  // drifts below the parabola o + v t + g t^2 / 2 by g dt^2 / 2 a step; a body in free flight
  // (`inContact` false) is lifted back onto it, so the ball lands where the arc preview showed.
  // A dynamic body's pose is then due to its transform (WritePose).
  void AfterStep(bool inContact, const Vec3& gravity, float fixedStep);
  // Writes a dynamic body's pose after its last step to the transform, if not written yet.
  void WritePose();
  // Takes the body out of the world now; it comes back at the next Sync.
  void LeaveWorld();
  // A collider of this body left the world: the body leaves too until its shape is rebuilt.
  void ForgetPart(const Collider& collider);
  struct Part;
  void RebuildShape(std::vector<Part> wanted);
  void ApplySetup();
  Collider* PartAt(int childIndex) const;

  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btCollisionShape> empty_;
  PhysicsWorld* world_ = nullptr;  // set while registered
  std::size_t slot_ = 0;  // index in the world's list of bodies, set when that list changes
  bool inWorld_ = false;
  bool shapeDirty_ = true;
  bool setupApplied_ = false;
  bool poseToWrite_ = false;  // stepped since its pose was last written to the transform
  // The transform must follow every step, not only each frame's last: something else in the
  // world reads it (a collider off the body's own object or a trigger on it, a body below).
  bool writesEachStep_ = false;
  bool bodyBelow_ = false;  // a live body on a descendant, as of the last search
  Setup applied_;
  // Built parts: the collider behind each child shape, and its pose relative to the body.
  struct Part {
    Collider* collider;
    Vec3 position;
    Quat rotation;
    std::uint64_t version;  // the collider transform's world version when last placed
  };
  std::vector<Part> parts_;
  std::vector<Collider*> partOfChild_;  // child shape index -> collider
  // The pose last written to (or read from) the transform, to notice when the game moves it.
  Vec3 syncedPosition_{0.0f};
  Quat syncedRotation_ = IdentityRotation();
  std::uint64_t syncedVersion_ = 0;  // the transform's world version for them
  // The box a sphere's shape reaches in a full turn, about its centre (PhysicsWorld's sweep).
  bool fullTurnKept_ = false;
  Vec3 fullTurnLow_{0.0f}, fullTurnHigh_{0.0f};
  // The gravity last set on the Bullet body, which keeps it until it is set again.
  bool gravitySet_ = false;
  bool gravityOn_ = false;
  Vec3 gravitySetTo_{0.0f};
};

// Asked for every contact point of every step.
inline Collider* Rigidbody::PartAt(int childIndex) const {
  if (partOfChild_.size() == 1) return partOfChild_.front();
  if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= partOfChild_.size()) return nullptr;
  return partOfChild_[static_cast<std::size_t>(childIndex)];
}

}  // namespace swish
