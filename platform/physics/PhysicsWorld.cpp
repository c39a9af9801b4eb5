#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btTransformUtil.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Cloth.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderParts.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace swish {
namespace {

// Radians: above the largest turn Bullet reports between two poses (2 acos(w), at most 2 pi).
constexpr float kMoreThanAFullTurn = 6.3f;

// Whether two boxes overlap, as Bullet's TestAabbAgainstAabb2 tells (a NaN bound overlaps
// everything), stopping at the first axis that tells them apart: most sweeps miss most boxes.
bool BoxesMeet(const btVector3& lowA, const btVector3& highA, const btVector3& lowB,
               const btVector3& highB) {
  return !(lowA.x() > highB.x() || highA.x() < lowB.x() || lowA.z() > highB.z() ||
           highA.z() < lowB.z() || lowA.y() > highB.y() || highA.y() < lowB.y());
}

// A bouncy ball bounces off a plain board: the bouncier surface of a contact decides.
btScalar BouncierSurface(const btCollisionObject* a, const btCollisionObject* b) {
  return std::max(a->getRestitution(), b->getRestitution());
}

class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  // Bullet combines two surfaces' bounciness through a program-wide callback; this world sets
  // its own combination on its contacts just before they are solved, so that no other Bullet
  // world in the program (a benchmark's baseline, say) is changed by it.
  void solveConstraints(btContactSolverInfo& solverInfo) override {
    btDispatcher& dispatcher = *getDispatcher();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
      btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
      const btScalar bounce = BouncierSurface(manifold.getBody0(), manifold.getBody1());
      for (int p = 0; p < manifold.getNumContacts(); ++p)
        manifold.getContactPoint(p).m_combinedRestitution = bounce;
    }
    btDiscreteDynamicsWorld::solveConstraints(solverInfo);
  }

 protected:
  // Continuous collision also adds "predictive" contacts, which carry no restitution and so
  // take all the bounce out of a fast ball's first touch of the rim. The clamping half of it (a
  // fast sphere stops at the time of impact, and the next step's contact bounces it) stays.
  void createPredictiveContacts(btScalar) override {}
};

// Every trigger that a swept shape passes, with the fraction of the sweep where it met it.
struct TriggerHits : btCollisionWorld::ConvexResultCallback {
  struct Hit {
    const btCollisionObject* object;
    float fraction;
  };
  std::vector<Hit> hits;

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    hits.push_back({result.m_hitCollisionObject, result.m_hitFraction});
    return m_closestHitFraction;  // keep looking: every trigger on the way counts
  }
};

Rigidbody* BodyOf(const btCollisionObject& object) {
  return static_cast<PhysicsOwnerKind>(object.getUserIndex()) == PhysicsOwnerKind::Rigidbody
             ? static_cast<Rigidbody*>(object.getUserPointer())
             : nullptr;
}

template <typename T>
void EraseOne(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Bullet's default pools hold 4096 contact manifolds and as many collision algorithms, 4.4 MB
// written through at the start of every run; a scene of ours keeps a few dozen pairs in contact,
// and a pool that runs out takes the rest from the heap.
btDefaultCollisionConstructionInfo Pools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = 1024;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return pools;
}

}  // namespace

struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration configuration{Pools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<btTransform> sweptFrom;  // per body in bodies_, its pose before the step
  struct TriggerBox {
    btCollisionObject* object;
    btVector3 low, high;
  };
  std::vector<TriggerBox> triggers;  // this step's, for the sweeps
  // The box around all of them, when every bound is a number (a NaN bound rejects nothing).
  bool triggersBounded = false;
  btVector3 triggersLow, triggersHigh;
};

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(&scene),
      bullet_(std::make_unique<Bullet>()),
      contacts_(std::make_unique<ContactTracker>()) {
  bullet_->world.setGravity(ToBullet(gravity_));
  // Push overlapping shapes apart without adding speed, whatever the depth: a ball that lands a
  // few centimetres deep must not pop back up and touch down a second time.
  bullet_->world.getSolverInfo().m_splitImpulse = 1;
  bullet_->world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
}

PhysicsWorld::~PhysicsWorld() {
  // Components outlive the world only while the scene is torn down; let go of them first.
  for (Collider* c : colliders_) {
    c->LeaveWorld();
    c->world_ = nullptr;
  }
  for (Rigidbody* b : bodies_) {
    b->LeaveWorld();
    b->world_ = nullptr;
  }
  for (Cloth* c : cloths_) c->world_ = nullptr;
}

Collider* PhysicsWorld::ColliderAt(const btCollisionObject& object, int childIndex) {
  switch (static_cast<PhysicsOwnerKind>(object.getUserIndex())) {
    case PhysicsOwnerKind::Collider:
      return static_cast<Collider*>(object.getUserPointer());
    case PhysicsOwnerKind::Rigidbody:
      return static_cast<Rigidbody*>(object.getUserPointer())->PartAt(childIndex);
  }
  return nullptr;
}

PhysicsWorld& PhysicsWorld::Of(Scene& scene) { return scene.GetOrAddSystem<PhysicsWorld>(scene); }

btDiscreteDynamicsWorld& PhysicsWorld::dynamics() const { return bullet_->world; }

void PhysicsWorld::SetGravity(const Vec3& gravity) {
  quiet_ = false;
  gravity_ = gravity;
  bullet_->world.setGravity(ToBullet(gravity));
}

void PhysicsWorld::Register(Collider& collider) {
  quiet_ = false;
  triggersStale_ = true;
  colliders_.push_back(&collider);
  collider.stepBodyKnown_ = false;
}

void PhysicsWorld::Unregister(Collider& collider) {
  quiet_ = false;
  triggersStale_ = true;
  EraseOne(colliders_, &collider);
  collider.LeaveWorld();
  if (collider.partOf_) collider.partOf_->ForgetPart(collider);
  collider.partOf_ = nullptr;
}

void PhysicsWorld::Register(Rigidbody& body) {
  quiet_ = false;
  bodies_.push_back(&body);
  bodiesChanged_ = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  quiet_ = false;
  EraseOne(bodies_, &body);
  bodiesChanged_ = true;
  body.WritePose();
  body.LeaveWorld();
  for (Collider* c : colliders_)
    if (c->partOf_ == &body) c->partOf_ = nullptr;
  body.parts_.clear();
  body.partOfChild_.clear();
  body.shapeDirty_ = true;
}

void PhysicsWorld::Register(Cloth& cloth) { cloths_.push_back(&cloth); }
void PhysicsWorld::Unregister(Cloth& cloth) { EraseOne(cloths_, &cloth); }

void PhysicsWorld::Simulate(float gameDeltaSeconds) {
  if (!(gameDeltaSeconds > 0.0f)) return;
  quiet_ = false;  // the game ran since the last step
  const double step = std::max(setup.fixedStep, 1e-4f);
  accumulator_ += gameDeltaSeconds;
  // Frame times are float sums of steps: a hair of tolerance keeps 1/60 s two 1/120 s steps.
  const double due = step * (1.0 - 1e-4);
  // Nets are for looks: they step once a frame, over the time the bodies stepped.
  float clothTime = 0.0f;
  for (int steps = 0; accumulator_ >= due; ++steps) {
    if (steps >= std::max(setup.maxStepsPerFrame, 1)) {
      accumulator_ = 0.0;
      break;
    }
    StepBodies(static_cast<float>(step));
    accumulator_ -= step;
    clothTime += static_cast<float>(step);
  }
  WritePoses();
  StepCloths(clothTime);
}

void PhysicsWorld::Step() {
  quiet_ = false;
  const float step = std::max(setup.fixedStep, 1e-4f);
  StepBodies(step);
  WritePoses();
  StepCloths(step);
}

void PhysicsWorld::StepCloths(float seconds) {
  if (seconds > 0.0f)
    for (Cloth* cloth : cloths_) cloth->Step(seconds, gravity_);
}

void PhysicsWorld::StepBodies(float step) {
  SyncToTransforms();
  dynamics().stepSimulation(step, 0, step);
  simulatedTime_ += step;
  CollectContacts();
  // Transforms hear of a body's new pose once a frame (see WritePoses), unless something in the
  // world reads them sooner.
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody& body = *bodies_[i];
    body.AfterStep(bodyInContact_[i] != 0, gravity_, step);
    if (body.writesEachStep_ && body.poseToWrite_) {
      body.WritePose();
      quiet_ = false;  // transforms that others follow moved
    }
  }
  SweepTriggers();
  DeliverEntries();
}

void PhysicsWorld::WritePoses() {
  for (Rigidbody* body : bodies_) body->WritePose();
}

bool PhysicsWorld::SameBody(const Collider& a, const Collider& b) {
  // A trigger that rides on a rigid body does not sense that body. Most pairs are of two bodies
  // (or none), which the cheaper test tells first.
  if (!a.stepBody_ || a.stepBody_ != b.stepBody_) return false;
  return a.isTrigger() || b.isTrigger();
}

void PhysicsWorld::SyncToTransforms() {
  bullet_->sweptFrom.resize(bodies_.size());
  // Nothing but Bullet touched the world since a step that found everything as it stood (the
  // second step of a frame, mostly): every check below would find the same again.
  syncedThisStep_ = !quiet_;
  if (quiet_) {
    for (std::size_t i = 0; i < bodies_.size(); ++i)
      bullet_->sweptFrom[i] = bodies_[i]->body_->getWorldTransform();
    return;
  }
  // Each collider's body is found again only when the live bodies or the hierarchy changed (or
  // the collider is new): in between, a walk up its parents finds what it found before.
  const bool bodiesMoved = bodiesChanged_ || Transform::HierarchyVersion() != bodiesFoundAt_;
  // Whether everything stands as its transforms and setups say once this step is done with it:
  // then, until something else touches the world, the next step has nothing to look at.
  bool quiet = true;
  if (bodiesChanged_) {
    bodyOf_.clear();
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      bodies_[i]->slot_ = i;
      bodyOf_.emplace(&bodies_[i]->gameObject(), bodies_[i]);
    }
    bodiesChanged_ = false;
  }
  if (bodiesMoved) {
    // A body whose transform lies above another body's must write its pose every step.
    for (Rigidbody* body : bodies_) body->bodyBelow_ = false;
    for (Rigidbody* body : bodies_)
      for (const Transform* t = body->transform().Parent(); t; t = t->Parent())
        if (auto it = bodyOf_.find(&t->gameObject()); it != bodyOf_.end()) {
          it->second->bodyBelow_ = true;
          break;
        }
  }
  bodiesFoundAt_ = Transform::HierarchyVersion();
  partsOf_.resize(bodies_.size());
  for (std::vector<Collider*>& parts : partsOf_) parts.clear();
  for (Rigidbody* body : bodies_) body->writesEachStep_ = body->bodyBelow_;
  for (Collider* c : colliders_) {
    if (bodiesMoved || !c->stepBodyKnown_) {
      // Collider::attachedRigidbody, through the registered (so live) bodies.
      c->stepBody_ = nullptr;
      for (const Transform* t = &c->transform(); t && !c->stepBody_; t = t->Parent())
        if (auto it = bodyOf_.find(&t->gameObject()); it != bodyOf_.end())
          c->stepBody_ = it->second;
      c->stepBodyKnown_ = true;
    }
    const bool trigger = c->isTrigger();
    if (c->stepBody_ && (trigger || &c->transform() != &c->stepBody_->transform()))
      c->stepBody_->writesEachStep_ = true;  // this collider's pose follows the body's transform
    Rigidbody* body = trigger ? nullptr : c->stepBody_;
    if (body) {
      if (c->inWorld_) {  // it stood alone until now
        triggersStale_ = true;
        c->LeaveWorld();
      }
      partsOf_[body->slot_].push_back(c);
    } else {
      if (c->partOf_) c->partOf_->ForgetPart(*c);
      c->partOf_ = nullptr;
      if (!c->StandsAsPlaced()) {
        c->PlaceStandalone(*this);
        triggersStale_ = true;
        quiet = quiet && c->StandsAsPlaced();
      }
    }
  }
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody& body = *bodies_[i];
    if (!body.InSync(*this, partsOf_[i])) {
      body.Sync(*this, partsOf_[i]);
      quiet = quiet && body.InSync(*this, partsOf_[i]);
    }
    bullet_->sweptFrom[i] = body.body_->getWorldTransform();
  }
  quiet_ = quiet;
}

void PhysicsWorld::CollectContacts() {
  contacts_->BeginStep();
  bodyInContact_.assign(bodies_.size(), 0);
  btCollisionDispatcher& dispatcher = bullet_->dispatcher;
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    if (manifold.getNumContacts() == 0) continue;
    const btCollisionObject& a = *manifold.getBody0();
    const btCollisionObject& b = *manifold.getBody1();
    if (a.hasContactResponse() && b.hasContactResponse()) {
      // The solver acted on these bodies this step: they are not in free flight.
      if (Rigidbody* body = BodyOf(a)) bodyInContact_[body->slot_] = 1;
      if (Rigidbody* body = BodyOf(b)) bodyInContact_[body->slot_] = 1;
    }
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      Collider* ca = ColliderAt(a, point.m_index0);
      Collider* cb = ColliderAt(b, point.m_index1);
      if (!ca || !cb || SameBody(*ca, *cb)) continue;
      contacts_->Observe(*ca, *cb, point.getDistance() <= 0.0f, 0.0f);
    }
  }
}

void PhysicsWorld::SweepTriggers() {
  // The triggers in the world and their boxes, once a step. A sweep can only meet a trigger
  // whose box its own swept box reaches, so each body's sweep is cast against those few alone:
  // the same exact convex cast Bullet's world-wide sweep makes for every candidate, without
  // walking the whole broadphase once per body.
  // A step that did not look at the colliders again has the step before's, and so does one that
  // found every standalone collider where it stood.
  std::vector<Bullet::TriggerBox>& triggers = bullet_->triggers;
  if (syncedThisStep_ && triggersStale_) {
    triggersStale_ = false;
    triggers.clear();
    for (Collider* c : colliders_) {
      if (!c->isTrigger() || !c->inWorld_ || !c->object_) continue;
      btCollisionObject& object = *c->object_;
      const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
      if (!proxy || (proxy->m_collisionFilterGroup & collision_group::kTrigger) == 0 ||
          (proxy->m_collisionFilterMask & collision_group::kDynamic) == 0)
        continue;
      Vec3 low, high;
      c->WorldBox(low, high);
      triggers.push_back({&object, ToBullet(low), ToBullet(high)});
    }
    bool bounded = !triggers.empty();
    Vec3 low(0.0f), high(0.0f);
    for (const Bullet::TriggerBox& t : triggers) {
      const Vec3 l = ToVec3(t.low), h = ToVec3(t.high);
      bounded = bounded && !glm::any(glm::isnan(l)) && !glm::any(glm::isnan(h));
      low = &t == &triggers.front() ? l : glm::min(low, l);
      high = &t == &triggers.front() ? h : glm::max(high, h);
    }
    bullet_->triggersBounded = bounded;
    bullet_->triggersLow = ToBullet(low);
    bullet_->triggersHigh = ToBullet(high);
  }
  if (triggers.empty()) return;
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody& body = *bodies_[i];
    const btCollisionShape* shape = body.body_->getCollisionShape();
    if (!body.inWorld_ || body.setup.isKinematic || !shape->isConvex()) continue;
    const btTransform& from = bullet_->sweptFrom[i];
    const btTransform& to = body.body_->getWorldTransform();
    if (from.getOrigin() == to.getOrigin()) continue;
    const auto* convex = static_cast<const btConvexShape*>(shape);
    // The shape's box over a turn of `angular` radians from the body's rotation before the step,
    // as Bullet bounds a sweep.
    auto shapeBox = [&](const btVector3& angular, btVector3& low, btVector3& high) {
      btTransform turn = btTransform::getIdentity();
      turn.setRotation(from.getRotation());
      convex->calculateTemporalAabb(turn, btVector3(0, 0, 0), angular, 1.0f, low, high);
    };
    // A shape's box carried along the path.
    auto pathBox = [&](const btVector3& shapeLow, const btVector3& shapeHigh, btVector3& low,
                       btVector3& high) {
      low = from.getOrigin();
      high = from.getOrigin();
      low.setMin(to.getOrigin());
      high.setMax(to.getOrigin());
      low += shapeLow;
      high += shapeHigh;
    };
    // Most moving bodies are far from every trigger. Bullet's turn between two poses is at most
    // a full one (an angle from an arc cosine, about a unit axis), and a larger turn only widens
    // the box: a body whose box for more than a full turn reaches no trigger has no candidate,
    // and the dearer working out of its real turn is skipped. A sphere's box does not depend on
    // its rotation, so the body keeps that box until its shape is built again.
    const btVector3 fullTurn(kMoreThanAFullTurn, 0, 0);
    btVector3 shapeLow, shapeHigh;
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
      if (!body.fullTurnKept_) {
        shapeBox(fullTurn, shapeLow, shapeHigh);
        body.fullTurnLow_ = ToVec3(shapeLow);
        body.fullTurnHigh_ = ToVec3(shapeHigh);
        body.fullTurnKept_ = true;
      }
      shapeLow = ToBullet(body.fullTurnLow_);
      shapeHigh = ToBullet(body.fullTurnHigh_);
    } else {
      shapeBox(fullTurn, shapeLow, shapeHigh);
    }
    btVector3 low, high;
    pathBox(shapeLow, shapeHigh, low, high);
    // A box that misses the box around all triggers misses each of them.
    if (bullet_->triggersBounded &&
        !BoxesMeet(low, high, bullet_->triggersLow, bullet_->triggersHigh))
      continue;
    if (std::none_of(triggers.begin(), triggers.end(), [&](const Bullet::TriggerBox& t) {
          return BoxesMeet(low, high, t.low, t.high);
        }))
      continue;
    Collider* own = body.PartAt(0);
    if (!own) continue;
    btVector3 linear, angular;
    btTransformUtil::calculateVelocity(from, to, 1.0f, linear, angular);
    shapeBox(angular, shapeLow, shapeHigh);
    pathBox(shapeLow, shapeHigh, low, high);
    TriggerHits sweep;
    for (const Bullet::TriggerBox& trigger : triggers) {
      if (!BoxesMeet(low, high, trigger.low, trigger.high)) continue;
      btCollisionWorld::objectQuerySingle(convex, from, to, trigger.object,
                                          trigger.object->getCollisionShape(),
                                          trigger.object->getWorldTransform(), sweep, 0.0f);
    }
    for (const TriggerHits::Hit& hit : sweep.hits)
      if (Collider* trigger = ColliderAt(*hit.object, -1); trigger && !SameBody(*own, *trigger))
        contacts_->Observe(*own, *trigger, true, hit.fraction);
  }
}

void PhysicsWorld::DeliverEntries() {
  // Raw pointers stay valid through the frame: destruction waits for its end. A collider that an
  // earlier callback switched off, deactivated or destroyed (on its own or with its object)
  // reports nothing more, and neither does a component that is on its way out.
  auto reportable = [](const Component& c) { return c.IsLive() && c.IsAlive(); };
  auto deliver = [&reportable](const Collider& to, GameObject& other, bool trigger) {
    std::vector<GameObject*> recipients{&to.gameObject()};
    if (Rigidbody* body = to.attachedRigidbody(); body && &body->gameObject() != recipients[0])
      recipients.push_back(&body->gameObject());
    for (GameObject* object : recipients) {
      // A copy: a callback may add components to the object.
      const std::vector<std::shared_ptr<Component>> components = object->Components();
      for (const auto& component : components) {
        if (!reportable(*component)) continue;
        if (trigger)
          component->OnTriggerEnter(other);
        else
          component->OnCollisionEnter(other);
      }
    }
  };
  const std::vector<ContactEntry> entries = contacts_->EndStep();
  if (entries.empty()) return;
  WritePoses();    // callbacks may read any transform
  quiet_ = false;  // and change anything
  for (const ContactEntry& entry : entries) {
    if (!reportable(*entry.a) || !reportable(*entry.b)) continue;
    const bool trigger = entry.a->isTrigger() || entry.b->isTrigger();
    deliver(*entry.a, entry.b->gameObject(), trigger);
    deliver(*entry.b, entry.a->gameObject(), trigger);
  }
}

}  // namespace swish
