// One frame (1/60 s, two physics steps) of the game's busiest physics: 18 balls in flight around
// four moving hoops, each a ring collider with an upper and a lower trigger and a net; beside a
// bare Bullet world with the same bodies and no nets, contacts or transforms of ours.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Cloth.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RingCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace swish {
namespace {

constexpr int kBalls = 18;
constexpr int kHoops = 4;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerThrow = 72;  // every ball is thrown again after 1.2 s of flight
constexpr float kBallRadius = 0.12f;

// The height depends on the frame number alone, so both benchmarks drive the hoops along one path.
// Adding the hoop's index as a phase in radians keeps the four from moving in step; y stays
// between 2.5 and 3.5.
Vec3 HoopPosition(int hoop, int frame) {
  // Baskets that move up and down, as the moving levels have them.
  const float t = static_cast<float>(frame) * kFrame;
  return Vec3(-3.0f + 2.0f * static_cast<float>(hoop), 3.0f + 0.5f * std::sin(t + hoop), 5.0f);
}
// Neighbours start 0.4 apart, wider than a ball's 0.24 diameter, so no two overlap when thrown;
// ball 17 starts at x = 3.4.
Vec3 ThrowOrigin(int ball) { return Vec3(-3.4f + 0.4f * static_cast<float>(ball), 1.0f, 0.0f); }
// The remainders vary the throws without randomness: ball 7 gets x = 0 and y = 7.7. At 4.5 m/s a
// ball reaches the hoops' z = 5 after 1.11 s, just inside the 1.2 s between throws.
Vec3 ThrowVelocity(int ball) {
  return Vec3(0.1f * static_cast<float>(ball % 3 - 1), 7.5f + 0.1f * static_cast<float>(ball % 5),
              4.5f);
}

// A nonzero argument hangs a net on each hoop, so the gap between the two runs is what the nets
// cost.
void BM_SwishlinePhysicsFrame(benchmark::State& state) {
  Scene scene;
  PhysicsWorld& world = PhysicsWorld::Of(scene);
  Cloth::SphereColliderPairs pairs{};
  std::vector<Rigidbody*> balls;
  for (int i = 0; i < kBalls; ++i) {
    GameObject& ball = scene.CreateGameObject("ball");
    auto& sphere = ball.AddComponent<SphereCollider>();
    sphere.setup.radius = kBallRadius;
    sphere.setup.bounciness = 0.6f;
    balls.push_back(&ball.AddComponent<Rigidbody>());
    // Ball i takes slot i and leaves the pair's second sphere unset; `pairs` must have room for
    // kBalls entries.
    pairs[static_cast<std::size_t>(i)].first = RefTo(sphere);
  }
  std::vector<GameObject*> hoops;
  for (int h = 0; h < kHoops; ++h) {
    GameObject& hoop = scene.CreateGameObject("hoop");
    hoop.transform().SetPosition(HoopPosition(h, 0));
    hoop.AddComponent<RingCollider>();
    if (state.range(0)) hoop.AddComponent<Cloth>().setup.sphereColliders = pairs;
    for (float y : {-0.05f, -0.35f}) {
      // As children of the hoop the sensors follow its transform, so the loop moves only the
      // hoops.
      GameObject& sensor = scene.CreateGameObject("sensor", &hoop.transform());
      sensor.transform().SetLocalPosition(Vec3(0, y, 0));
      auto& box = sensor.AddComponent<BoxCollider>();
      box.setup.size = Vec3(0.3f, 0.1f, 0.3f);
      box.setup.isTrigger = true;
    }
    hoops.push_back(&hoop);
  }
  scene.Start();
  int frame = 0;
  for (auto _ : state) {
    // Frame 0 also satisfies this, so the first iteration starts with a throw.
    if (frame % kFramesPerThrow == 0)
      for (int i = 0; i < kBalls; ++i) {
        balls[static_cast<std::size_t>(i)]->transform().SetPosition(ThrowOrigin(i));
        balls[static_cast<std::size_t>(i)]->SetVelocity(ThrowVelocity(i));
      }
    ++frame;
    for (int h = 0; h < kHoops; ++h)
      hoops[static_cast<std::size_t>(h)]->transform().SetPosition(HoopPosition(h, frame));
    // Only the physics world is stepped, not the whole scene; the moves above are part of the
    // measured time.
    world.Simulate(kFrame);
  }
}
BENCHMARK(BM_SwishlinePhysicsFrame)->Arg(1)->Arg(0);

// The same bodies straight in Bullet: rings as compounds of capsules, triggers as
// no-response objects, moved by hand each frame.
void BM_BareBulletFrame(benchmark::State& state) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  world.setGravity(btVector3(0, -9.81f, 0));

  btSphereShape ballShape(kBallRadius);
  btVector3 inertia;
  ballShape.calculateLocalInertia(1.0f, inertia);
  std::vector<std::unique_ptr<btRigidBody>> balls;
  for (int i = 0; i < kBalls; ++i) {
    balls.push_back(std::make_unique<btRigidBody>(1.0f, nullptr, &ballShape, inertia));
    // A ball that came to rest would otherwise fall asleep, making the step cheaper, and setting
    // its velocity alone would not wake it.
    balls.back()->setActivationState(DISABLE_DEACTIVATION);
    balls.back()->setRestitution(0.6f);
    // Sweeping starts when a ball moves more than 0.03 in a step, which at 1/120 s means above 3.6
    // m/s; a throw leaves at about 8.7 m/s.
    balls.back()->setCcdMotionThreshold(kBallRadius * 0.25f);
    balls.back()->setCcdSweptSphereRadius(kBallRadius * 0.9f);
    world.addRigidBody(balls.back().get());
  }
  constexpr int kSegments = 16;
  // A capsule's height runs between its cap centres, so it is the chord of one segment: 2 * 0.23 *
  // sin(11.25°), about 0.09. Neighbouring caps then meet at the corners.
  btCapsuleShape segment(0.02f, 2.0f * 0.23f * std::sin(3.14159265f / kSegments));
  btCompoundShape ring;
  for (int s = 0; s < kSegments; ++s) {
    const float angle = 6.2831853f * (static_cast<float>(s) + 0.5f) / kSegments;
    // The chord's middle lies inside the circle, at 0.23 * cos(11.25°), about 0.226, which puts
    // its ends on the 0.23 radius.
    const btVector3 middle(std::cos(angle) * 0.23f * std::cos(3.14159265f / kSegments), 0,
                           std::sin(angle) * 0.23f * std::cos(3.14159265f / kSegments));
    btQuaternion along(btVector3(0, 1, 0), 0);
    // Capsules lie along their own y axis. Y crossed with the tangent gives the outward direction,
    // and a quarter turn about it lays y along the tangent.
    along.setRotation(btVector3(0, 1, 0).cross(btVector3(-std::sin(angle), 0, std::cos(angle))),
                      1.5707963f);
    ring.addChildShape(btTransform(along, middle), &segment);
  }
  // Bullet takes half extents, so this is the 0.3 x 0.1 x 0.3 box of the other benchmark.
  btBoxShape sensorShape(btVector3(0.15f, 0.05f, 0.15f));
  std::vector<std::unique_ptr<btCollisionObject>> rims, sensors;
  for (int h = 0; h < kHoops; ++h) {
    rims.push_back(std::make_unique<btCollisionObject>());
    rims.back()->setCollisionShape(&ring);
    world.addCollisionObject(rims.back().get());
    for (int k = 0; k < 2; ++k) {
      sensors.push_back(std::make_unique<btCollisionObject>());
      sensors.back()->setCollisionShape(&sensorShape);
      // Setting flags replaces the default static one, so it is named again here.
      sensors.back()->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                        btCollisionObject::CF_STATIC_OBJECT);
      world.addCollisionObject(sensors.back().get());
    }
  }
  auto toBt = [](const Vec3& v) { return btVector3(v.x, v.y, v.z); };
  int frame = 0;
  for (auto _ : state) {
    if (frame % kFramesPerThrow == 0)
      for (int i = 0; i < kBalls; ++i) {
        btRigidBody& ball = *balls[static_cast<std::size_t>(i)];
        const btTransform at(btQuaternion::getIdentity(), toBt(ThrowOrigin(i)));
        ball.setWorldTransform(at);
        ball.setInterpolationWorldTransform(at);
        ball.setLinearVelocity(toBt(ThrowVelocity(i)));
      }
    ++frame;
    for (int h = 0; h < kHoops; ++h) {
      const btVector3 at = toBt(HoopPosition(h, frame));
      rims[static_cast<std::size_t>(h)]->getWorldTransform().setOrigin(at);
      // Sensors are stored two to a hoop, upper then lower: hoop 3 owns entries 6 and 7.
      sensors[static_cast<std::size_t>(2 * h)]->getWorldTransform().setOrigin(
          at - btVector3(0, 0.05f, 0));
      sensors[static_cast<std::size_t>(2 * h + 1)]->getWorldTransform().setOrigin(
          at - btVector3(0, 0.35f, 0));
    }
    world.stepSimulation(kFrame, 2, kFrame / 2);
  }
  // The bodies are declared after the world and so destroyed before it; they must leave it first,
  // or its destructor would reach freed objects.
  for (auto& ball : balls) world.removeRigidBody(ball.get());
  for (auto& object : rims) world.removeCollisionObject(object.get());
  for (auto& object : sensors) world.removeCollisionObject(object.get());
}
BENCHMARK(BM_BareBulletFrame);

}  // namespace
}  // namespace swish
