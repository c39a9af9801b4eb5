/*
 * Checks the motion of rigid bodies by stepping a small scene and comparing transforms, velocities
 * and collision counts with values worked out by hand. Tests set up bodies through the fixture's
 * helpers, start the scene, advance it by frames or seconds, and then read the results. GoogleTest
 * builds a new fixture for each test, so changed gravity or time scale does not carry over.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/platform/physics/PhysicsFixture.h"

namespace swish::testing {
namespace {

// PhysicsFixture stays apart from the GoogleTest base, so the same helpers serve this plain
// fixture and the parameterised one below.
class RigidbodyTest : public PhysicsFixture, public ::testing::Test {};

TEST_F(RigidbodyTest, FlightFollowsTheBallisticFormula) {
  const Vec3 origin(0.0f, 1.5f, 0.0f);
  const Vec3 launch(0.0f, 8.0f, 6.0f);
  GameObject& ball = Ball("ball", origin, launch);
  scene.Start();
  const Vec3 g = world().Gravity();
  const double start = world().SimulatedTime();
  float worst = 0.0f;
  // The 1e-6 margin absorbs rounding in the summed time. One further step of 1/60 s would change
  // the falling speed by about 0.16, far over the 1e-3 allowed below.
  while (world().SimulatedTime() - start < 1.5 - 1e-6) {
    Step();
    const float t = static_cast<float>(world().SimulatedTime() - start);
    const Vec3 expected = origin + launch * t + g * (t * t * 0.5f);
    // Keeps the largest error of the whole flight, so a good end point cannot hide a bad arc.
    worst = std::max(worst, glm::distance(ball.transform().Position(), expected));
  }
  std::printf("largest flight error over 1.5 s: %.6f m\n", worst);
  EXPECT_LT(worst, 0.03f);
  EXPECT_NEAR(ball.GetComponent<Rigidbody>()->velocity().y, launch.y + g.y * 1.5f, 1e-3f);
}

// Frames of a slow machine, down to the longest a host plays, and a test's longer one.
class SlowFrameTest : public PhysicsFixture, public ::testing::TestWithParam<float> {};

TEST_P(SlowFrameTest, PhysicsKeepsPaceWithGameTime) {
  const float frame = GetParam();
  GameObject& ball = Ball("ball", Vec3(0, 0, 0));
  scene.Start();
  while (scene.time().GameTime() < 2.0) scene.Frame(frame);
  // The last frame may overshoot 2 s, so the checks use the time actually reached.
  const double t = scene.time().GameTime();
  EXPECT_NEAR(world().SimulatedTime(), t, world().setup.fixedStep);
  // At 2 s the ball has fallen 19.62 m and moves at 19.62 m/s, so 0.1 m allows only about 5 ms of
  // lag.
  EXPECT_NEAR(ball.transform().Position().y, -0.5 * 9.81 * t * t, 0.1) << "falls in game time";
}

INSTANTIATE_TEST_SUITE_P(Frames, SlowFrameTest,
                         ::testing::Values(1.0f / 30, 1.0f / 15, 1.0f / 12, Time::kLongestFrame,
                                           0.25f));

TEST_F(RigidbodyTest, GravityCanBeChangedForTheWorldAndSwitchedPerBody) {
  GameObject& falling = Ball("falling", Vec3(0, 0, 0));
  GameObject& floating = Ball("floating", Vec3(5, 0, 0));
  floating.GetComponent<Rigidbody>()->SetUseGravity(false);
  world().SetGravity(Vec3(0, -2, 0));
  scene.Start();
  Advance(1.0);
  // Half of 2 times 1 squared: 1 m down.
  EXPECT_NEAR(falling.transform().Position().y, -1.0f, 0.01f);
  EXPECT_EQ(floating.transform().Position(), Vec3(5, 0, 0));
}

TEST_F(RigidbodyTest, TimeScaleZeroFreezesBodiesUntilItIsOne) {
  GameObject& ball = Ball("ball", Vec3(0, 10, 0), Vec3(1, 2, 0));
  auto& body = *ball.GetComponent<Rigidbody>();
  scene.Start();
  Advance(0.5);
  const Vec3 where = ball.transform().Position();
  const Vec3 speed = body.velocity();
  scene.time().SetTimeScale(0.0f);
  Step(30);
  EXPECT_EQ(ball.transform().Position(), where);
  EXPECT_EQ(body.velocity(), speed);
  scene.time().SetTimeScale(1.0f);
  Step(1);
  // One frame at x speed 1 is about 0.017 m. Catching up the 30 frozen frames would add another
  // 0.5 m.
  EXPECT_NEAR(ball.transform().Position().x, where.x + speed.x / 60.0f, 1e-4f);
  EXPECT_LT(body.velocity().y, speed.y);
}

TEST_F(RigidbodyTest, BodyAndBoxAddedAtRunTimeFallAndCollide) {
  // The top is at y 0.1, and the ground reaches 20 m each way: at 5 m/s the figure covers at most
  // 15 m in 3 s and stays over it.
  Box("ground", Vec3(0, 0, 0), Vec3(40, 0.2f, 40));
  GameObject& figure = Object("figure", Vec3(0, 2, 0));
  scene.Start();
  Step();
  // As the knock-down does it: body first, then the box, then an impulse.
  auto& body = figure.AddComponent<Rigidbody>();
  figure.AddComponent<BoxCollider>().setup.size = Vec3(0.5f, 1.0f, 0.5f);
  body.AddImpulse(Vec3(-5, 5, -5));
  // Exact equality needs a mass of 1 and an impulse that acts at once, before any step.
  EXPECT_EQ(body.velocity(), Vec3(-5, 5, -5));
  Advance(3.0);
  EXPECT_EQ(Count("figure:Collision:ground"), 1);
  EXPECT_EQ(Count("ground:Collision:figure"), 1);
  EXPECT_GT(figure.transform().Position().y, 0.1f);
  EXPECT_LT(figure.transform().Position().x, -1.0f);
}

TEST_F(RigidbodyTest, RemovedBodyLeavesItsObjectWhereItWas) {
  GameObject& ball = Ball("ball", Vec3(0, 5, 0));
  scene.Start();
  Advance(0.5);
  scene.Destroy(*ball.GetComponent<Rigidbody>());
  Step();
  // Read after one more frame, so the test holds whether the removal acts at once or during that
  // frame.
  const Vec3 where = ball.transform().Position();
  Advance(0.5);
  EXPECT_EQ(ball.transform().Position(), where);
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsAndKeepsTheVelocity) {
  GameObject& ball = Ball("ball", Vec3(0, 0, 0), Vec3(2, 0, 0));
  auto& body = *ball.GetComponent<Rigidbody>();
  body.SetUseGravity(false);
  scene.Start();
  Advance(0.5);
  ball.transform().SetPosition(Vec3(10, 10, 10));
  Step();
  // The step starts from the new place, and the jump of about 9 m does not count as speed.
  EXPECT_NEAR(ball.transform().Position().x, 10.0f + 2.0f / 60.0f, 1e-4f);
  EXPECT_EQ(body.velocity(), Vec3(2, 0, 0));
}

TEST_F(RigidbodyTest, RestingChildBallFollowsItsHolder) {
  // A pooled ball at rest: a child of its holder with gravity off, as the pool leaves it.
  GameObject& holder = scene.CreateGameObject("holder");
  // The child sits on the turning axis, so this turn leaves its place alone but would show up in a
  // velocity wrongly taken as local.
  holder.transform().SetLocalRotation(glm::angleAxis(0.5f, Vec3(0, 1, 0)));
  GameObject& ball = Ball("ball", Vec3(0));
  ball.transform().SetParent(&holder.transform(), false);
  ball.transform().SetLocalPosition(Vec3(0, 1, 0));
  ball.GetComponent<Rigidbody>()->SetUseGravity(false);
  scene.Start();
  Advance(0.2);
  holder.transform().SetPosition(Vec3(4, 0, 2));
  Advance(0.2);
  EXPECT_NEAR(glm::distance(ball.transform().Position(), Vec3(4, 1, 2)), 0.0f, 1e-4f);
  // Launched from there, it flies in world space with its holder left behind.
  ball.GetComponent<Rigidbody>()->SetUseGravity(true);
  ball.GetComponent<Rigidbody>()->SetVelocity(Vec3(0, 0, 3));
  Advance(0.5);
  // 3 m/s for 0.5 s adds 1.5. Turned by the holder's 0.5 radians, it would add only about 1.32 and
  // fail.
  EXPECT_NEAR(ball.transform().Position().z, 2.0f + 1.5f, 0.01f);
  // From y 1 it falls about 1.23 m, to about -0.23.
  EXPECT_LT(ball.transform().Position().y, 0.0f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesBalls) {
  GameObject& paddle = Box("paddle", Vec3(-2, 0.5f, 0), Vec3(0.2f, 1, 1));
  // The paddle spans y 0 to 1 and so overlaps the floor's top at 0.1; being kinematic, it must
  // keep its height all the same.
  paddle.AddComponent<Rigidbody>().SetKinematic(true);
  Box("floor", Vec3(0, 0, 0), Vec3(20, 0.2f, 4));
  GameObject& ball = Ball("ball", Vec3(0, 0.1f + kBallRadius, 0));
  scene.Start();
  Advance(0.2);
  // 60 moves of 0.05 carry the paddle from x -2 to 1, through the ball's place at 0.
  for (int frame = 0; frame < 60; ++frame) {
    paddle.transform().SetPosition(paddle.transform().Position() + Vec3(0.05f, 0, 0));
    Step();
  }
  EXPECT_NEAR(paddle.transform().Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(paddle.transform().Position().y, 0.5f, 1e-6f) << "a kinematic body does not fall";
  EXPECT_GT(ball.transform().Position().x, 1.0f);
  EXPECT_EQ(Count("paddle:Collision:ball"), 1);
}

}  // namespace
}  // namespace swish::testing
