// The physics of a real race against bare Bullet: the bot plays two minutes of the game (races
// and duels, balls in flight, baskets, coins, nets), and after every frame each collision
// object of the game's Bullet world is mirrored into a bare Bullet world (the same shapes,
// poses, speeds, masses, surfaces, groups and continuous collision) that then takes the same
// two fixed steps. Both are timed frame by frame in the one run, so the machine's load falls
// on both alike; the bare world is set up as the game sets up its own. With nets (as the game
// plays) and without (every net switched off). The game's time is its physics stage (the physics
// world, and the cue player's look at the clock). Under callgrind, compare PhysicsWorld::Simulate
// with MirrorWorld::Step.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <unordered_map>

#include "bench/BotRun.h"
#include "platform/physics/Cloth.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace swish {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Two minutes of game time, or $SWISHLINE_BENCH_SECONDS (shorter under callgrind).
double Seconds() {
  const char* asked = std::getenv("SWISHLINE_BENCH_SECONDS");
  return asked ? std::max(1.0, std::atof(asked)) : 120.0;
}

// Bullet's own world as the game sets it up: without predictive contacts, which the game's world
// switches off (they take the bounce out of a fast ball's first touch of the rim). With them the
// bare world would step about a third dearer than the game's, and the game's work around
// Bullet would look smaller than it is.
class BareWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void createPredictiveContacts(btScalar) override {}
};

// A bare Bullet world holding a twin of every collision object of another world.
class MirrorWorld {
 public:
  MirrorWorld() { world_.setGravity(btVector3(0, -9.81f, 0)); }
  ~MirrorWorld() {
    for (auto& [original, twin] : twins_) world_.removeCollisionObject(twin.object.get());
  }

  // Makes the twins match the originals: new ones added, gone ones removed, poses and speeds
  // copied.
  void Mirror(const btDiscreteDynamicsWorld& game) {
    ++generation_;
    const btCollisionObjectArray& objects = game.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
      const btCollisionObject* original = objects[i];
      auto found = twins_.find(original);
      if (found != twins_.end() && found->second.shape != original->getCollisionShape()) {
        world_.removeCollisionObject(found->second.object.get());
        twins_.erase(found);
        found = twins_.end();
      }
      if (found == twins_.end()) found = twins_.emplace(original, Make(*original)).first;
      Twin& twin = found->second;
      twin.generation = generation_;
      twin.object->setWorldTransform(original->getWorldTransform());
      twin.object->setInterpolationWorldTransform(original->getWorldTransform());
      if (const btRigidBody* body = btRigidBody::upcast(original)) {
        btRigidBody* copy = btRigidBody::upcast(twin.object.get());
        copy->setLinearVelocity(body->getLinearVelocity());
        copy->setAngularVelocity(body->getAngularVelocity());
        copy->setActivationState(body->getActivationState());
      }
    }
    for (auto it = twins_.begin(); it != twins_.end();) {
      if (it->second.generation == generation_) {
        ++it;
        continue;
      }
      world_.removeCollisionObject(it->second.object.get());
      it = twins_.erase(it);
    }
  }

  // Not inlined, so that a profile shows it beside PhysicsWorld::Simulate.
  [[gnu::noinline]] void Step() { world_.stepSimulation(kFrame, 2, kFrame / 2); }

 private:
  struct Twin {
    std::unique_ptr<btCollisionObject> object;
    const btCollisionShape* shape = nullptr;
    long long generation = 0;
  };

  Twin Make(const btCollisionObject& original) {
    Twin twin;
    btCollisionShape* shape = const_cast<btCollisionShape*>(original.getCollisionShape());
    twin.shape = shape;
    const btBroadphaseProxy* proxy = original.getBroadphaseHandle();
    const int group = proxy ? proxy->m_collisionFilterGroup : btBroadphaseProxy::DefaultFilter;
    const int mask = proxy ? proxy->m_collisionFilterMask : btBroadphaseProxy::AllFilter;
    if (const btRigidBody* body = btRigidBody::upcast(&original)) {
      const btScalar mass = body->getInvMass() > 0 ? 1 / body->getInvMass() : 0;
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, body->getLocalInertia());
      info.m_linearDamping = body->getLinearDamping();
      info.m_angularDamping = body->getAngularDamping();
      auto copy = std::make_unique<btRigidBody>(info);
      copy->setCollisionFlags(body->getCollisionFlags());
      copy->setGravity(body->getGravity());
      copy->setLinearFactor(body->getLinearFactor());
      copy->setAngularFactor(body->getAngularFactor());
      copy->setCcdMotionThreshold(body->getCcdMotionThreshold());
      copy->setCcdSweptSphereRadius(body->getCcdSweptSphereRadius());
      twin.object = std::move(copy);
      Surface(original, *twin.object);
      world_.addRigidBody(btRigidBody::upcast(twin.object.get()), group, mask);
      // Adding a body sets the world's gravity on it; the game's own is kept.
      btRigidBody::upcast(twin.object.get())->setGravity(body->getGravity());
    } else {
      twin.object = std::make_unique<btCollisionObject>();
      twin.object->setCollisionShape(shape);
      twin.object->setCollisionFlags(original.getCollisionFlags());
      Surface(original, *twin.object);
      world_.addCollisionObject(twin.object.get(), group, mask);
    }
    return twin;
  }

  static void Surface(const btCollisionObject& from, btCollisionObject& to) {
    to.setRestitution(from.getRestitution());
    to.setFriction(from.getFriction());
    to.setRollingFriction(from.getRollingFriction());
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  BareWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::unordered_map<const btCollisionObject*, Twin> twins_;
  long long generation_ = 0;
};

void SwitchOffNets(Scene& scene) {
  for (GameObject* object : scene.Objects())
    for (Cloth* cloth : object->GetComponents<Cloth>())
      if (cloth->enabled()) cloth->SetEnabled(false);
}

void BM_RacePhysicsAgainstBareBullet(benchmark::State& state) {
  const bool nets = state.range(0) != 0;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("swishline-bench-race-physics-" + std::to_string(getpid()));
  for (auto _ : state) {
    bench::BotRun run(dir);
    Scene& scene = run.scene;
    PlaySession* const session = run.session.get();
    const btDiscreteDynamicsWorld& game = PhysicsWorld::Of(scene).bullet();

    MirrorWorld bare;
    double ours = 0.0, theirs = 0.0;
    long long objects = 0;
    const auto frames = static_cast<long long>(Seconds() * 60);
    for (long long f = 0; f < frames; ++f) {
      if (!nets) SwitchOffNets(scene);
      session->BeforeFrame(f, kFrame);
      scene.Frame(kFrame);
      ours += scene.LastFrameTimes().physics;
      session->AfterFrame(f, kFrame);
      bare.Mirror(game);
      const auto start = std::chrono::steady_clock::now();
      bare.Step();
      theirs += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      objects += game.getNumCollisionObjects();
    }
    state.counters["game_physics_ms"] = ours * 1e3;
    state.counters["bare_bullet_ms"] = theirs * 1e3;
    state.counters["ratio"] = ours / theirs;
    state.counters["objects_mean"] = static_cast<double>(objects) / static_cast<double>(frames);
    session->End(frames);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RacePhysicsAgainstBareBullet)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace swish
