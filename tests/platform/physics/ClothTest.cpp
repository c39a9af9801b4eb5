/*
 * Hangs a net from a hoop, lets the scene run and judges the result from the vertex positions
 * alone. Setup, colliders included, is filled in before scene.Start(); afterwards the tests move
 * only transforms or the time scale and read Vertices() again. Positions are in world space, so
 * they are compared directly with the hoop and the balls.
 */
#include <gtest/gtest.h>

#include "platform/physics/Cloth.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace swish::testing {
namespace {

class ClothTest : public PhysicsFixture, public ::testing::Test {
 protected:
  Cloth& Net(const Vec3& position) {
    GameObject& hoop = scene.CreateGameObject("hoop");
    hoop.transform().SetPosition(position);
    return hoop.AddComponent<Cloth>();
  }
};

TEST_F(ClothTest, HangsBelowItsHoopAsATriangleMesh) {
  Cloth& net = Net(Vec3(0, 3, 0));
  scene.Start();
  Advance(2.0);
  const auto& v = net.Vertices();
  const int ring = net.setup.segments;
  // The mesh has one more circle of vertices than it has bands, and each quad of a band takes two
  // triangles. With 12 segments and 5 rings that makes 72 vertices and 360 indices.
  ASSERT_EQ(v.size(), static_cast<std::size_t>(ring * (net.setup.rings + 1)));
  ASSERT_EQ(net.Indices().size(), static_cast<std::size_t>(ring * net.setup.rings * 6));
  for (std::uint32_t i : net.Indices()) EXPECT_LT(i, v.size());
  // Vertex 0 belongs to the pinned top circle, so it keeps the exact radius and height however the
  // rest swings.
  EXPECT_NEAR(glm::length(Vec2(v[0].x, v[0].z)), net.setup.topRadius, 1e-5f);
  EXPECT_FLOAT_EQ(v[0].y, 3.0f);
  // Settled under gravity: the lower end hangs about its length below, not stretched away.
  EXPECT_NEAR(v.back().y, 3.0f - net.setup.length, 0.05f);
}

TEST_F(ClothTest, PinnedRingFollowsAMovingHoop) {
  Cloth& net = Net(Vec3(0, 3, 0));
  scene.Start();
  Advance(0.5);
  net.transform().SetPosition(Vec3(1, 3, 0));
  // One step must already carry the pinned circle along; the free vertices get two more seconds to
  // catch up.
  Step();
  EXPECT_NEAR(net.Vertices()[0].x, 1.0f + net.setup.topRadius, 1e-5f);
  Advance(2.0);
  float meanX = 0.0f;
  // Sideways offsets cancel around a round net, so the mean x is the x of its axis.
  for (const Vec3& p : net.Vertices()) meanX += p.x / static_cast<float>(net.Vertices().size());
  EXPECT_NEAR(meanX, 1.0f, 0.02f) << "the whole net came along";
}

TEST_F(ClothTest, BallsPushTheNetAsideAndCapsulesToo) {
  Cloth& net = Net(Vec3(0, 3, 0));
  GameObject& ball = Ball("ball", Vec3(0, 2.8f, 0));
  ball.GetComponent<Rigidbody>()->SetUseGravity(false);
  ball.GetComponent<SphereCollider>()->setup.radius = 0.2f;  // wider than the net's lower end
  GameObject& tip = Ball("tip", Vec3(0.3f, 2.7f, 0));
  tip.GetComponent<Rigidbody>()->SetUseGravity(false);
  net.setup.sphereColliders[0].first = RefTo(*ball.GetComponent<SphereCollider>());
  // Slot 0 holds a lone sphere and slot 3 a pair, which acts as a capsule; the slots between them
  // stay unset.
  net.setup.sphereColliders[3] = {RefTo(*ball.GetComponent<SphereCollider>()),
                                  RefTo(*tip.GetComponent<SphereCollider>())};
  scene.Start();
  Advance(1.0);
  // Outside the capsule from the ball (radius 0.2) to the tip (radius 0.12), the ball included.
  const Vec3 a(0, 2.8f, 0), b(0.3f, 2.7f, 0);
  for (const Vec3& p : net.Vertices()) {
    // Clamping t to the two ends measures vertices beyond the axis against the end spheres.
    const float t = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
    // The radius tapers along the axis: at t = 0.5 it is 0.16, so with the millimetre of slack a
    // vertex must be farther than 0.159.
    EXPECT_GT(glm::distance(p, a + (b - a) * t), 0.2f + (0.12f - 0.2f) * t - 1e-3f);
  }
}

TEST_F(ClothTest, ANetAtRestHangsStillAndWakesForABallOrAMovingHoop) {
  Cloth& net = Net(Vec3(0, 3, 0));
  GameObject& ball = Ball("ball", Vec3(3, 2.8f, 0));
  ball.GetComponent<Rigidbody>()->SetUseGravity(false);
  ball.GetComponent<SphereCollider>()->setup.radius = 0.2f;
  net.setup.sphereColliders[0].first = RefTo(*ball.GetComponent<SphereCollider>());
  scene.Start();
  Advance(5.0);
  const std::vector<Vec3> resting = net.Vertices();
  Step(5);
  // Exact equality is intended: even a tiny remaining drift fails.
  EXPECT_EQ(net.Vertices(), resting) << "came to rest";

  ball.transform().SetPosition(Vec3(0, 2.8f, 0));  // into the net
  Advance(0.5);
  for (const Vec3& p : net.Vertices())
    EXPECT_GT(glm::distance(p, Vec3(0, 2.8f, 0)), 0.2f - 1e-3f) << "pushed aside";

  ball.transform().SetPosition(Vec3(3, 2.8f, 0));
  // The net has to settle again, so that the hoop's move is tried on a resting net too.
  Advance(5.0);
  net.transform().SetPosition(Vec3(1, 3, 0));
  Advance(2.0);
  float meanX = 0.0f;
  for (const Vec3& p : net.Vertices()) meanX += p.x / static_cast<float>(net.Vertices().size());
  EXPECT_NEAR(meanX, 1.0f, 0.02f) << "came along with its hoop";
}

TEST_F(ClothTest, TimeScaleZeroFreezesTheNet) {
  Cloth& net = Net(Vec3(0, 3, 0));
  scene.Start();
  // A net already at rest would not change after the thaw, and the last check would fail.
  Step(3);  // still falling into shape
  const std::vector<Vec3> before = net.Vertices();
  scene.time().SetTimeScale(0.0f);
  Step(20);
  EXPECT_EQ(net.Vertices(), before);
  scene.time().SetTimeScale(1.0f);
  Step();
  EXPECT_NE(net.Vertices(), before);
}

}  // namespace
}  // namespace swish::testing
