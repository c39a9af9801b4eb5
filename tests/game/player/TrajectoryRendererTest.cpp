// The arc preview: 0.1 s steps under the world's gravity down to the first point below height 0,
// and the first 20 points kept in place for the coins.
#include <gtest/gtest.h>

#include "game/player/TrajectoryRenderer.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LineRenderer.h"
#include "tests/game/PlayerRig.h"
#include "tests/platform/scene/SceneFixture.h"

namespace swish::testing {
namespace {

class TrajectoryRendererTest : public ::testing::Test {
 protected:
  TrajectoryRendererTest() : arc(PlayerRig::NewArc(fx.scene, "Arc")) {
    PhysicsWorld::Of(fx.scene).SetGravity(Vec3(0.0f, -19.62f, 0.0f));
    fx.scene.Start();
  }
  std::span<const Vec3> Drawn() const { return arc.DrawnPoints(); }

  // Must stay above arc, whose initialiser uses this fixture's scene: members are built in
  // declaration order.
  SceneFixture fx;
  TrajectoryRenderer& arc;
};

TEST_F(TrajectoryRendererTest, TheArcEndsAtItsFirstPointBelowTheFloor) {
  struct Case {
    const char* what;
    Vec3 origin, speed;
    std::size_t points;
  };
  // The count includes both the origin and the point below the floor. The throw is at 0.56 m after
  // 1.1 s and at -0.77 m after 1.2 s, so it has points 0 to 12, which makes 13. An origin below
  // the floor is itself the last point, and the loop over the earlier points then checks nothing.
  const Case cases[] = {
      {"an origin below the floor", {0.0f, -0.1f, 0.0f}, {0.0f, 5.0f, 5.0f}, 1},
      // 2.2 - 9.81 t^2 first goes below 0 at t = 0.5.
      {"a ball let fall", {0.0f, 2.2f, 0.0f}, {0.0f, 0.0f, 0.0f}, 6},
      {"a throw at the first basket", {0.0f, 2.2f, 0.0f}, {0.0f, 9.3f, 7.0f}, 13},
  };
  for (const Case& c : cases) {
    arc.ShowTrajectory(c.origin, c.speed);
    ASSERT_EQ(Drawn().size(), c.points) << c.what;
    EXPECT_EQ(Drawn().front(), c.origin) << c.what;
    EXPECT_LT(Drawn().back().y, 0.0f) << c.what;
    for (std::size_t k = 0; k + 1 < c.points; ++k) EXPECT_GE(Drawn()[k].y, 0.0f) << c.what;
  }
  // A free fall goes straight down.
  arc.ShowTrajectory({1.0f, 2.2f, 3.0f}, Vec3(0.0f));
  for (const Vec3& p : Drawn()) EXPECT_EQ(Vec2(p.x, p.z), Vec2(1.0f, 3.0f));
  // Index 3 is t = 0.3 s, where the fall is 9.81 * 0.3^2 = 0.88 m.
  EXPECT_NEAR(Drawn()[3].y, 2.2f - 9.81f * 0.09f, 1e-5f);
}

TEST_F(TrajectoryRendererTest, ANewGravityChangesTheNextArcAndNoneDownwardDrawsTenSeconds) {
  arc.ShowTrajectory({0.0f, 2.2f, 0.0f}, {0.0f, 1.0f, 1.0f});
  // Keeps the count alone, since the next ShowTrajectory replaces the drawn points. Here it is 7,
  // against 9 under half the gravity.
  const std::size_t underEarthsDouble = Drawn().size();
  PhysicsWorld::Of(fx.scene).SetGravity(Vec3(0.0f, -9.81f, 0.0f));
  arc.ShowTrajectory({0.0f, 2.2f, 0.0f}, {0.0f, 1.0f, 1.0f});
  EXPECT_GT(Drawn().size(), underEarthsDouble);

  // Gravity along z leaves the height at 2.2, so the arc never gets below 0 and the cap of 100
  // points ends it, the last one at 9.9 s.
  PhysicsWorld::Of(fx.scene).SetGravity(Vec3(0.0f, 0.0f, 1.0f));
  arc.ShowTrajectory({0.0f, 2.2f, 0.0f}, {0.0f, 0.0f, 2.0f});
  ASSERT_EQ(Drawn().size(), 100u);
  const auto& kept = arc.GetTrajectoryPoints();
  for (int k = 0; k < 20; ++k) EXPECT_EQ(kept[static_cast<std::size_t>(k)], Drawn()[k]);
  EXPECT_NEAR(kept[19].z, 2.0f * 1.9f + 0.5f * 1.9f * 1.9f, 1e-4f);
}

TEST_F(TrajectoryRendererTest, AShortArcLeavesTheKeptPointsPastItsEndAsTheyWere) {
  PhysicsWorld::Of(fx.scene).SetGravity(Vec3(0.0f));
  arc.ShowTrajectory({0.0f, 5.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
  // Taken by value: a reference would follow the next arc, and the check of the untouched points
  // would compare them with themselves.
  const auto before = arc.GetTrajectoryPoints();
  PhysicsWorld::Of(fx.scene).SetGravity(Vec3(0.0f, -19.62f, 0.0f));
  arc.ShowTrajectory({0.0f, 1.5f, 0.0f}, {0.0f, 3.0f, 0.0f});  // below 0 at t = 0.6: 7 points
  ASSERT_EQ(Drawn().size(), 7u);
  const auto& kept = arc.GetTrajectoryPoints();
  for (int k = 0; k < 7; ++k) EXPECT_EQ(kept[static_cast<std::size_t>(k)], Drawn()[k]);
  // Points 7 to 19 still belong to the level flight before, so a reader of the kept points can
  // meet two arcs in one list.
  for (std::size_t k = 7; k < 20; ++k) EXPECT_EQ(kept[k], before[k]);

  // Hiding keeps the points; the object shows them again when reactivated.
  arc.HideTrajectory();
  EXPECT_FALSE(arc.gameObject().activeSelf());
  arc.gameObject().SetActive(true);
  EXPECT_EQ(Drawn().size(), 7u);
}

}  // namespace
}  // namespace swish::testing
