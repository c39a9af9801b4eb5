#pragma once
// PhysicsWorld: Bullet behind the scene's Rigidbody, Collider and Cloth components.
//
// It advances in fixed steps of game time (an accumulator carries the remainder from frame to
// frame; a time scale of 0 means no steps). Each step:
//   1. colliders that stand alone and kinematic bodies move to their transforms; a dynamic body
//      whose transform the game moved is teleported there; shapes rebuild where setups, scales
//      or the set of colliders changed (a step after one that found all in place, with no game
//      code run and no followed transform moved since, has nothing to look at and skips this)
//   2. Bullet steps (fast spheres use continuous collision against solid colliders)
//   3. dynamic bodies take their new world pose; their transforms hear of it after the frame's
//      last step, before any callback, and after every step where something else in the world
//      follows them (a collider off the body's object, a trigger on it, a body below)
//   4. each moving convex body is swept from its old to its new pose against the triggers whose
//      boxes its path's box reaches, so a fast ball cannot skip a thin trigger between two steps
//   5. trigger and collision entries of the step (pairs touching now and not in the step
//      before) are delivered, in the order they happened, to the live components of both
//      objects: OnTriggerEnter if either collider is a trigger, else OnCollisionEnter
// Cloths step once a frame, after the frame's last step, over the time the steps covered.
// Callbacks run outside Bullet and may create, destroy or switch off anything; an entry whose
// collider an earlier callback switched off, deactivated or destroyed (the collider or its
// object) is dropped, and so is a callback to a component on its way out.
//
// Every component that needs physics finds (or creates) the scene's world with Of(scene).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/SceneSystem.h"

class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace swish {

class Scene;
class GameObject;
class Collider;
class Rigidbody;
class Cloth;
class ContactTracker;

class PhysicsWorld : public SceneSystem {
 public:
  struct Setup {
    float fixedStep = 1.0f / 120.0f;  // seconds of game time per step
    // Steps one frame may take: a second of game time, well above the longest frame a host
    // plays (Time::kLongestFrame), so that on a slow machine physics keeps pace with game time
    // and so with delayed calls and countdowns. Only a longer frame drops the rest of its time
    // rather than spiral into ever longer frames.
    int maxStepsPerFrame = 120;
  };
  Setup setup;

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The scene's world, added to the scene on first use.
  static PhysicsWorld& Of(Scene& scene);

  Vec3 Gravity() const { return gravity_; }  // metres per second squared
  void SetGravity(const Vec3& gravity);

  void Simulate(float gameDeltaSeconds) override;
  // One fixed step now (cloths included), whatever the accumulator holds.
  void Step();
  // Game seconds simulated so far: steps taken times the fixed step.
  double SimulatedTime() const { return simulatedTime_; }

  Scene& scene() const { return *scene_; }

  // The Bullet world underneath, read-only: for benchmarks that set the same bodies in a bare
  // Bullet world beside it. The game itself reaches physics only through the components.
  const btDiscreteDynamicsWorld& bullet() const { return dynamics(); }

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class Cloth;
  struct Bullet;

  // What each physics component does as it goes live (Join) and stops being live (Leave).
  template <typename T>
  static void Join(T& component, PhysicsWorld*& world) {
    world = &Of(component.scene());
    world->Register(component);
  }
  template <typename T>
  static void Leave(T& component, PhysicsWorld*& world) {
    if (world) world->Unregister(component);
    world = nullptr;
  }
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void Register(Cloth& cloth);
  void Unregister(Cloth& cloth);
  btDiscreteDynamicsWorld& dynamics() const;
  // The collider behind a collision object (and, for a body, the child shape it touched).
  static Collider* ColliderAt(const btCollisionObject& object, int childIndex);

  // Whether the pair is a trigger and a solid collider of the same body; within a step.
  static bool SameBody(const Collider& a, const Collider& b);
  void StepBodies(float step);
  void StepCloths(float seconds);
  void SyncToTransforms();
  // Every dynamic body's pose after its last step, to its transform: at the end of the frame's
  // steps, and before callbacks that may read it.
  void WritePoses();
  void CollectContacts();
  void SweepTriggers();
  void DeliverEntries();

  Scene* scene_;
  std::unique_ptr<Bullet> bullet_;
  std::unique_ptr<ContactTracker> contacts_;
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  double accumulator_ = 0.0;
  double simulatedTime_ = 0.0;
  std::vector<Collider*> colliders_;  // registered, in registration order
  std::vector<Rigidbody*> bodies_;
  std::vector<Cloth*> cloths_;
  std::unordered_map<const GameObject*, Rigidbody*> bodyOf_;  // the live bodies by object
  bool bodiesChanged_ = false;       // since bodyOf_ and the bodies' slots were set
  std::uint64_t bodiesFoundAt_ = 0;  // the hierarchy version the colliders' bodies were found at
  std::vector<std::vector<Collider*>> partsOf_;  // per body in bodies_, found this step
  std::vector<char> bodyInContact_;              // per body in bodies_, this step
  // Since the last step that found every collider and body as it stood, only Bullet has touched
  // the world: no game code ran, no transform that the world follows moved.
  bool quiet_ = false;
  bool syncedThisStep_ = false;  // this step looked at every collider and body
  // A standalone collider was placed, joined, left the world or became part of a body since the
  // sweep's triggers were listed: they are listed again.
  bool triggersStale_ = true;
};

}  // namespace swish
