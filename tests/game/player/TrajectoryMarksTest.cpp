// The marks that make the arc preview readable: a line under it, its shadow on the floor and a
// ring where it comes down through the hoop's height, all drawn from the preview's own points and
// shown and hidden with it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/player/TrajectoryMarks.h"
#include "game/player/TrajectoryRenderer.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderWorld.h"
#include "tests/game/PlayerRig.h"
#include "tests/platform/scene/SceneFixture.h"

namespace swish::testing {
namespace {

class TrajectoryMarksTest : public ::testing::Test {
 protected:
  // The marks object is a child of the arc's object, so switching the arc's object off takes the
  // marks and their lines with it. Gravity and the wiring are set before the scene starts.
  TrajectoryMarksTest() : arc(PlayerRig::NewArc(fx.scene, "Arc")) {
    PhysicsWorld::Of(fx.scene).SetGravity(Vec3(0.0f, -19.62f, 0.0f));
    GameObject& object = fx.scene.CreateGameObject("Marks", &arc.transform());
    marks = &object.AddComponent<TrajectoryMarks>();
    marks->setup.arc = RefTo(arc);
    for (Ref<LineRenderer>* line :
         {&marks->setup.glow, &marks->setup.shadow, &marks->setup.landing})
      *line = RefTo(
          fx.scene.CreateGameObject("Line", &object.transform()).AddComponent<LineRenderer>());
    fx.scene.Start();
  }
  // Looks in the render world's live list, so it tells whether a line is being rendered, not
  // merely whether it holds points.
  bool Drawn(const Ref<LineRenderer>& line) {
    const auto& live = RenderWorld::Of(fx.scene).Live<LineRenderer>();
    return std::find(live.begin(), live.end(), line.get()) != live.end();
  }

  // The fixture stays declared above arc: members are initialised in declaration order, and arc is
  // created inside this fixture's scene.
  SceneFixture fx;
  TrajectoryRenderer& arc;
  TrajectoryMarks* marks = nullptr;
};

TEST_F(TrajectoryMarksTest,
       TheMarksFollowTheArcAndTheRingSitsWhereItComesDownThroughTheHoopHeight) {
  arc.ShowTrajectory(Vec3(0.0f, 2.2f, 0.0f), Vec3(0.0f, 10.0f, 7.5f));
  fx.Step();
  const std::span<const Vec3> points = arc.DrawnPoints();
  const auto glow = marks->setup.glow->Positions();
  ASSERT_EQ(glow.size(), points.size());
  EXPECT_TRUE(std::equal(glow.begin(), glow.end(), points.begin()));
  const auto shadow = marks->setup.shadow->Positions();
  ASSERT_EQ(shadow.size(), points.size());
  for (std::size_t i = 0; i < points.size(); ++i)
    EXPECT_EQ(shadow[i], Vec3(points[i].x, marks->setup.floorHeight, points[i].z));

  // y = 2.2 + 10 t - 9.81 t^2 comes down through 3.0 at t = 0.9318 s, z = 6.99 m.
  const auto ring = marks->setup.landing->Positions();
  ASSERT_EQ(ring.size(), std::size_t(TrajectoryMarks::kRingPoints));
  Vec3 centre(0.0f);
  // The closing point repeats the first and is left out; counted twice, it would pull the mean
  // away from the centre.
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) centre += ring[i];
  centre /= float(ring.size() - 1);
  EXPECT_NEAR(centre.y, 3.0f, 1e-5f);
  // The arc's points around the crossing are at 0.9 s (y = 3.254) and 1.0 s (y = 2.39). Their
  // chord meets 3.0 after 0.29 of that step, at z = 6.97, which is 0.02 short of the curve's 6.99
  // and inside the tolerance.
  EXPECT_NEAR(centre.z, 6.99f, 0.06f) << "between the arc's points, on its chord";
  for (const Vec3& p : ring) EXPECT_NEAR(glm::distance(p, centre), 0.45f, 1e-4f);
  EXPECT_LT(glm::distance(ring.front(), ring.back()), 1e-4f) << "a closed ring";
}

TEST_F(TrajectoryMarksTest, NoRingForAnArcThatNeverReachesTheHoopHeightAndAllHideWithTheArc) {
  arc.ShowTrajectory(Vec3(0.0f, 2.2f, 0.0f), Vec3(0.0f, 3.0f, 3.0f));  // tops out at 2.43 m
  fx.Step();
  EXPECT_TRUE(marks->setup.landing->Positions().empty());
  EXPECT_FALSE(marks->setup.shadow->Positions().empty());

  arc.HideTrajectory();
  fx.Step();
  for (const Ref<LineRenderer>* line :
       {&marks->setup.glow, &marks->setup.shadow, &marks->setup.landing})
    EXPECT_FALSE(Drawn(*line));
  // The arc before this one left the ring empty, so a full ring here shows that neither the hiding
  // nor the missing ring sticks.
  arc.ShowTrajectory(Vec3(0.0f, 2.2f, 0.0f), Vec3(0.0f, 10.0f, 7.5f));
  fx.Step();
  EXPECT_TRUE(Drawn(marks->setup.landing));
  EXPECT_EQ(marks->setup.landing->Positions().size(), std::size_t(TrajectoryMarks::kRingPoints));
}

}  // namespace
}  // namespace swish::testing
