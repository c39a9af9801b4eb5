// The physics world keeps what it found (each collider's body, standalone poses, a body's parts
// and gravity, triggers' boxes) from step to step: every way that can go stale, against the same
// scene built afresh with the change made before its first step.
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace swish::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// rig -> holder -> body (a sphere, weightless) -> arm (a box on the body); rig -> wall (a box
// standing alone); a trigger gate; a spare object to re-parent under.
struct Rig {
  explicit Rig(Scene& scene)
      : rig(scene.CreateGameObject("rig")),
        holder(scene.CreateGameObject("holder", &rig.transform())),
        body(scene.CreateGameObject("body", &holder.transform())),
        arm(scene.CreateGameObject("arm", &body.transform())),
        wall(scene.CreateGameObject("wall", &rig.transform())),
        gate(scene.CreateGameObject("gate")),
        spare(scene.CreateGameObject("spare")),
        sphere(body.AddComponent<SphereCollider>()),
        armBox(arm.AddComponent<BoxCollider>()),
        wallBox(wall.AddComponent<BoxCollider>()),
        gateBox(gate.AddComponent<BoxCollider>()),
        rigidbody(body.AddComponent<Rigidbody>()) {
    holder.transform().SetLocalPosition(Vec3(0, 1, 0));
    body.transform().SetLocalPosition(Vec3(2, 0, 0));
    arm.transform().SetLocalPosition(Vec3(0, 0.5f, 0));
    wall.transform().SetLocalPosition(Vec3(-3, 0, 0));
    gate.transform().SetLocalPosition(Vec3(0, 5, 0));
    spare.transform().SetLocalPosition(Vec3(6, 0, 1));
    sphere.setup.radius = 0.2f;
    armBox.setup.size = Vec3(0.2f, 0.4f, 0.2f);
    wallBox.setup.size = Vec3(0.5f, 2, 2);
    gateBox.setup.size = Vec3(1, 0.1f, 1);
    gateBox.setup.isTrigger = true;
    rigidbody.setup.useGravity = false;
  }
  GameObject &rig, &holder, &body, &arm, &wall, &gate, &spare;
  SphereCollider& sphere;
  BoxCollider &armBox, &wallBox, &gateBox;
  Rigidbody& rigidbody;
};

// A Bullet object: its box in the world, and what else it is (its groups, flags, and for a body
// its gravity and mass, to the bit).
struct Seen {
  Vec3 low, high;
  std::string what;
};

// Each Bullet object of the scene's world, by the object it stands for.
std::map<std::string, Seen> Objects(Scene& scene) {
  const btDiscreteDynamicsWorld& world = PhysicsWorld::Of(scene).bullet();
  std::map<std::string, Seen> seen;
  for (int i = 0; i < world.getNumCollisionObjects(); ++i) {
    const btCollisionObject& object = *world.getCollisionObjectArray()[i];
    const auto* rigid = btRigidBody::upcast(&object);
    const Component& owner =
        rigid
            ? static_cast<const Component&>(*static_cast<const Rigidbody*>(object.getUserPointer()))
            : *static_cast<const Collider*>(object.getUserPointer());
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    std::ostringstream what;
    what << std::hexfloat << "group " << object.getBroadphaseHandle()->m_collisionFilterGroup
         << " flags " << object.getCollisionFlags();
    if (rigid) {
      const btVector3 g = rigid->getGravity();
      const btVector3 v = rigid->getLinearVelocity();
      what << " gravity " << g.x() << ' ' << g.y() << ' ' << g.z() << " inverse mass "
           << rigid->getInvMass() << " body flags " << rigid->getFlags() << " velocity " << v.x()
           << ' ' << v.y() << ' ' << v.z();
    }
    seen[owner.gameObject().name() + (rigid ? " body" : " collider")] = {
        Vec3(low.x(), low.y(), low.z()), Vec3(high.x(), high.y(), high.z()), what.str()};
  }
  return seen;
}

// A stale pose or shape is off by a good part of a metre; a body that fell a frame longer in one
// of the worlds, by millimetres.
void ExpectSame(const std::map<std::string, Seen>& kept, const std::map<std::string, Seen>& fresh) {
  ASSERT_EQ(kept.size(), fresh.size());
  for (const auto& [name, k] : kept) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fresh.contains(name));
    const Seen& f = fresh.at(name);
    EXPECT_EQ(k.what, f.what);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(k.low[axis], f.low[axis], 0.02f);
      EXPECT_NEAR(k.high[axis], f.high[axis], 0.02f);
    }
  }
}

TEST(PhysicsWorldCache, WhatTheWorldKeptIsWhatAFreshWorldFinds) {
  using Settle = std::function<void()>;
  const struct {
    const char* change;
    std::function<void(Rig&, const Settle&)> apply;
  } cases[] = {
      {"a body's child collider moved",
       [](Rig& r, const Settle&) { r.arm.transform().SetLocalPosition(Vec3(0.5f, 0, 0)); }},
      {"a body's child collider scaled",
       [](Rig& r, const Settle&) { r.arm.transform().SetLocalScale(Vec3(3, 1, 1)); }},
      {"a body's child collider's setup",
       [](Rig& r, const Settle&) { r.armBox.setup.size = Vec3(1, 1, 1); }},
      {"a body's own collider's setup",
       [](Rig& r, const Settle&) { r.sphere.setup.radius = 0.6f; }},
      {"the body's parent moved (a teleport)",
       [](Rig& r, const Settle&) { r.holder.transform().SetLocalPosition(Vec3(0, 3, 1)); }},
      {"the body's parent scaled",
       [](Rig& r, const Settle&) { r.holder.transform().SetLocalScale(Vec3(2, 2, 2)); }},
      {"a standalone collider's parent moved",
       [](Rig& r, const Settle&) { r.rig.transform().SetLocalPosition(Vec3(0, 0, 4)); }},
      {"a standalone collider scaled",
       [](Rig& r, const Settle&) { r.wall.transform().SetLocalScale(Vec3(1, 3, 1)); }},
      {"a standalone collider's setup",
       [](Rig& r, const Settle&) { r.wallBox.setup.center = Vec3(0, 1, 0); }},
      {"a standalone collider made a trigger",
       [](Rig& r, const Settle&) { r.wallBox.setup.isTrigger = true; }},
      {"a trigger moved",
       [](Rig& r, const Settle&) { r.gate.transform().SetPosition(Vec3(1, 1, 1)); }},
      {"a body's collider moved off the body",
       [](Rig& r, const Settle&) { r.arm.transform().SetParent(&r.spare.transform()); }},
      {"a standalone collider moved onto the body",
       [](Rig& r, const Settle&) { r.wall.transform().SetParent(&r.body.transform()); }},
      {"a standalone collider rode the body at another scale, then stood alone again",
       [](Rig& r, const Settle& settle) {
         r.wall.transform().SetParent(&r.body.transform());
         r.wall.transform().SetLocalScale(Vec3(1, 3, 1));
         settle();
         r.wall.transform().SetParent(&r.rig.transform());
       }},
      {"the body's parent re-parented",
       [](Rig& r, const Settle&) { r.holder.transform().SetParent(&r.spare.transform(), false); }},
      {"a body added above a standalone collider",
       [](Rig& r, const Settle&) { r.rig.AddComponent<Rigidbody>().setup.useGravity = false; }},
      {"a body added between a body and its child collider",
       [](Rig& r, const Settle&) { r.arm.AddComponent<Rigidbody>().setup.useGravity = false; }},
      {"the body switched off", [](Rig& r, const Settle&) { r.rigidbody.SetEnabled(false); }},
      {"the body's object switched off", [](Rig& r, const Settle&) { r.body.SetActive(false); }},
      {"the body destroyed", [](Rig& r, const Settle&) { r.body.scene().Destroy(r.rigidbody); }},
      {"gravity switched on", [](Rig& r, const Settle&) { r.rigidbody.SetUseGravity(true); }},
      {"made kinematic", [](Rig& r, const Settle&) { r.rigidbody.SetKinematic(true); }},
      {"the mass changed under gravity",
       [](Rig& r, const Settle& settle) {
         r.rigidbody.SetUseGravity(true);
         settle();
         r.rigidbody.setup.mass = 3.5f;  // Bullet rounds m g and g / (1 / m) apart here
         r.rigidbody.SetVelocity(Vec3(0));
       }},
      {"the world's gravity changed",
       [](Rig& r, const Settle& settle) {
         r.rigidbody.SetUseGravity(true);
         settle();
         PhysicsWorld::Of(r.body.scene()).SetGravity(Vec3(0, -3, 0));
         r.rigidbody.SetVelocity(Vec3(0));
       }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.change);
    Scene kept;
    Rig keptRig(kept);
    kept.Start();
    kept.Frame(kFrame);  // the world finds and keeps everything
    test.apply(keptRig, [&] { kept.Frame(kFrame); });
    kept.Frame(kFrame);
    kept.Frame(kFrame);

    // The fresh world takes the whole change before its first step, and as many frames after
    // it (a change made in two parts sets the bodies' velocities anew after the second).
    Scene fresh;
    Rig freshRig(fresh);
    test.apply(freshRig, [] {});
    fresh.Start();
    fresh.Frame(kFrame);
    fresh.Frame(kFrame);
    ExpectSame(Objects(kept), Objects(fresh));
  }
}

// A thin trigger moved into a fast ball's flight after the world kept its box: only the sweep
// between two steps can see the ball pass it.
class TriggerBoxTest : public PhysicsFixture, public ::testing::Test {};

TEST_F(TriggerBoxTest, ATriggerMovedAfterItsBoxWasKeptSeesAFastBallPass) {
  GameObject& gate = Box("gate", Vec3(0, 0, 30), Vec3(0.05f, 2, 2), true);
  GameObject& ball = Ball("ball", Vec3(-4.23f, 0, 0), Vec3(60, 0, 0));  // no step ends in it
  ball.GetComponent<Rigidbody>()->SetUseGravity(false);
  scene.Start();
  Step(2);
  EXPECT_TRUE(journal.empty());
  gate.transform().SetPosition(Vec3(0, 0, 0));
  Advance(0.5);
  EXPECT_GT(ball.transform().Position().x, 2.0f);
  EXPECT_EQ(Count("gate:Trigger:ball"), 1);
  EXPECT_EQ(Count("far:Trigger:ball"), 0);
}

// The triggers' list is kept while every standalone collider stands where it stood: a trigger
// destroyed or switched off after it was listed senses nothing (a destroyed one still listed would
// be swept out of freed memory, which the sanitizer build reports).
TEST_F(TriggerBoxTest, TriggersThatLeaveAfterTheListWasKeptSenseNothing) {
  GameObject& gone = Box("gone", Vec3(1, 0, 0), Vec3(0.05f, 2, 2), true);
  GameObject& off = Box("off", Vec3(2, 0, 0), Vec3(0.05f, 2, 2), true);
  GameObject& ball = Ball("ball", Vec3(-4.23f, 0, 0), Vec3(60, 0, 0));  // no step ends in them
  ball.GetComponent<Rigidbody>()->SetUseGravity(false);
  scene.Start();
  Step(2);
  scene.Destroy(gone);
  off.GetComponent<BoxCollider>()->SetEnabled(false);
  Advance(0.5);
  EXPECT_GT(ball.transform().Position().x, 3.0f);
  EXPECT_TRUE(journal.empty());
}

// The sweep first tests the box around all triggers: every trigger's box is in it.
TEST_F(TriggerBoxTest, AFastBallPassingOneOfManyTriggersIsSeenByThatOne) {
  Box("far", Vec3(-30, 0, 30), Vec3(0.05f, 2, 2), true);  // behind and beside the flight
  Box("above", Vec3(0, 30, 0), Vec3(0.05f, 2, 2), true);
  Box("gate", Vec3(0, 0, 0), Vec3(0.05f, 2, 2), true);
  GameObject& ball = Ball("ball", Vec3(-4.23f, 0, 0), Vec3(60, 0, 0));  // no step ends in it
  ball.GetComponent<Rigidbody>()->SetUseGravity(false);
  scene.Start();
  Advance(0.5);
  EXPECT_EQ(journal, (std::vector<std::string>{"gate:Trigger:ball", "ball:Trigger:gate"}));
}

// Bodies' transforms hear of their poses once a frame, except where something else follows them
// sooner: a trigger or a kinematic body riding on a ball stands, at each step, where the ball's
// step before left it; a callback during a step sees the ball where that step left it.
enum class Follower { kTrigger, kKinematicBody, kCallback };

class FollowerTest : public PhysicsFixture, public ::testing::TestWithParam<Follower> {};

// Notes where the other object's transform stands, and the physics time, at each trigger entry.
class WhereAtEntry : public Component {
 public:
  void OnTriggerEnter(GameObject& other) override {
    seen.push_back({other.transform().Position().x,
                    static_cast<float>(PhysicsWorld::Of(scene()).SimulatedTime())});
  }
  std::vector<std::pair<float, float>> seen;  // x, seconds
};

TEST_P(FollowerTest, FollowsAMovingBodyEveryStep) {
  const float speed = 6.0f;
  const float step = world().setup.fixedStep;
  GameObject& ball = Ball("ball", Vec3(0, 0, 0), Vec3(speed, 0, 0));
  ball.GetComponent<Rigidbody>()->SetUseGravity(false);
  GameObject& rider = Object("rider", Vec3(0));
  rider.transform().SetParent(&ball.transform(), false);
  const void* follower = nullptr;
  WhereAtEntry* gate = nullptr;
  switch (GetParam()) {
    case Follower::kTrigger: {
      auto& sensor = rider.AddComponent<SphereCollider>();
      sensor.setup.isTrigger = true;
      follower = &sensor;
      break;
    }
    case Follower::kKinematicBody:
      follower = &rider.AddComponent<Rigidbody>();
      rider.GetComponent<Rigidbody>()->SetKinematic(true);
      break;
    case Follower::kCallback:
      gate = &Box("gate", Vec3(0.43f, 0, 0), Vec3(0.02f, 1, 1), true).AddComponent<WhereAtEntry>();
      break;
  }
  scene.Start();
  Step(3);
  EXPECT_NEAR(ball.transform().Position().x, speed * step * 6, 1e-4f);
  const btCollisionObjectArray& objects = world().bullet().getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i)
    if (objects[i]->getUserPointer() == follower) {
      EXPECT_NEAR(objects[i]->getWorldTransform().getOrigin().x(), speed * step * 5, 1e-4f)
          << "placed before the last step, where the step before left the ball";
    }
  if (gate) {
    ASSERT_EQ(gate->seen.size(), 1u);
    EXPECT_NEAR(gate->seen[0].first, speed * gate->seen[0].second, 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(Followers, FollowerTest,
                         ::testing::Values(Follower::kTrigger, Follower::kKinematicBody,
                                           Follower::kCallback));

// Sends what enters it back to x = -10, and notes when.
class SendBack : public Component {
 public:
  void OnTriggerEnter(GameObject& other) override {
    other.transform().SetPosition(Vec3(-10, 0, 0));
    when = PhysicsWorld::Of(scene()).SimulatedTime();
  }
  double when = -1.0;
};

// A callback during a frame's first step changes the world: the frame's second step sees it.
TEST_F(TriggerBoxTest, WhatACallbackChangesCountsAtTheNextStep) {
  const float speed = 6.0f;
  const float step = world().setup.fixedStep;
  GameObject& ball = Ball("ball", Vec3(0, 0, 0), Vec3(speed, 0, 0));
  ball.GetComponent<Rigidbody>()->SetUseGravity(false);
  auto& gate = Box("gate", Vec3(0.38f, 0, 0), Vec3(0.02f, 1, 1), true).AddComponent<SendBack>();
  scene.Start();
  Step(3);
  const int stepsBefore = static_cast<int>(std::lround(gate.when / step));
  ASSERT_EQ(stepsBefore % 2, 1) << "the entry falls in a frame's first step";
  EXPECT_NEAR(ball.transform().Position().x, -10 + speed * step * (6 - stepsBefore), 1e-4f);
}

}  // namespace
}  // namespace swish::testing
