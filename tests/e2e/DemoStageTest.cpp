// The demo stage run headless: the figure's throws drop through the hoop clean, again and again,
// and the drawn arc is the path the ball really flies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/demo/BallLauncher.h"
#include "content/demo/DemoLayout.h"
#include "content/demo/DemoStage.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace swish::testing {
namespace {

// The ball's contact entries and its position after every frame.
struct DemoStageTest : ::testing::Test {
  // The recorder goes on the ball before the scene starts, so contacts from the first step on can
  // reach `journal`. A missing ball ends SetUp at the ASSERT, and googletest then skips the test
  // body.
  void SetUp() override {
    BuildDemoStage(fx.scene);
    ball = fx.scene.Find("Ball");
    ASSERT_NE(ball, nullptr);
    ball->AddComponent<ContactRecorder>(journal);
    fx.scene.Start();
  }
  // `seconds` is a point on the scene's clock, not a duration, so a later call only steps on to
  // the new time. The 1e-6 keeps a sum of frame times that ends a hair short of the target from
  // costing one extra frame.
  void Run(double seconds) {
    while (fx.scene.time().GameTime() < seconds - 1e-6) {
      fx.Step();
      flight.push_back(ball->transform().Position());
    }
  }
  std::string Label(std::string_view name) const {
    return fx.scene.Find(name)->GetComponent<Text>()->text();
  }
  std::vector<std::string> Entries(std::string_view kind) const {
    std::vector<std::string> found;
    for (const std::string& entry : journal)
      if (entry.find(kind) != std::string::npos) found.push_back(entry);
    return found;
  }

  SceneFixture fx;
  GameObject* ball = nullptr;
  std::vector<std::string> journal;
  std::vector<Vec3> flight;
};

TEST_F(DemoStageTest, EveryThrowDropsThroughBothTriggersTouchingNoRim) {
  // Time for two throws: one period until the second leaves, its flight to the rim, and 0.8 s to
  // fall on through the lower trigger. The list below is in order of contact, upper before lower
  // for each throw.
  Run(demo::kLaunchPeriodSeconds + demo::kFlightSeconds + 0.8);
  EXPECT_EQ(Entries(":Trigger:"),
            (std::vector<std::string>{"Ball:Trigger:UpperTrigger", "Ball:Trigger:LowerTrigger",
                                      "Ball:Trigger:UpperTrigger", "Ball:Trigger:LowerTrigger"}));
  EXPECT_TRUE(Entries(":Rim").empty()) << ::testing::PrintToString(journal);
  EXPECT_TRUE(Entries(":Backboard").empty()) << ::testing::PrintToString(journal);
  EXPECT_EQ(Label("ScoreText"), "600");
  EXPECT_EQ(Label("CoinText"), "2");
  EXPECT_EQ(fx.scene.Find("LevelProgress")->GetComponent<Slider>()->value(), 2.0f);
}

TEST_F(DemoStageTest, TheThrowButtonThrowsAtOnce) {
  Run(0.5);
  auto* launcher = fx.scene.Find("Player")->GetComponent<demo::BallLauncher>();
  // With one throw counted here, the 2 below shows that the button added a throw.
  ASSERT_EQ(launcher->launchCount(), 1);
  const Vec2 button = fx.scene.Find("ThrowButton")->GetComponent<Panel>()->ScreenRect().center();
  Input& input = *fx.scene.GetSystem<Input>();
  Press(input, button);
  fx.Step();
  Release(input, button);
  fx.Step();
  EXPECT_EQ(launcher->launchCount(), 2);
  EXPECT_LT(glm::distance(ball->transform().Position(), demo::kLaunchOrigin), 0.3f);
}

// Distance from `p` to the nearest segment of `path`.
float DistanceToPath(const Vec3& p, const std::vector<Vec3>& path) {
  // A path of fewer than two points has no segment and returns this huge value, which fails the
  // caller's bound.
  float best = 1e9f;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec3 ab = path[i] - path[i - 1];
    // Projects `p` on the segment and clamps to its ends: for a segment from (0,0,0) to (2,0,0)
    // and `p` at (3,1,0), 6 / 4 = 1.5 becomes 1, so the distance is taken to the end point.
    const float t = std::clamp(glm::dot(p - path[i - 1], ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    best = std::min(best, glm::distance(p, path[i - 1] + ab * t));
  }
  return best;
}

TEST_F(DemoStageTest, TheArcIsTheBallsFlight) {
  Run(demo::kFlightSeconds + 0.05);
  const auto* arc = fx.scene.Find("Trajectory")->GetComponent<LineRenderer>();
  ASSERT_GE(arc->positionCount(), 10);
  EXPECT_LT(glm::distance(arc->Positions().front(), demo::kLaunchOrigin), 1e-4f);
  EXPECT_LT(glm::distance(arc->Positions().back(), demo::kRimCenter), 1e-3f);
  // From the hands (before the first step) to where the ball is now, just past the rim.
  flight.insert(flight.begin(), demo::kLaunchOrigin);
  // Checked one way only, since the flight runs on past the arc's end. Segments are used because
  // arc points need not coincide with the positions sampled once a frame.
  for (const Vec3& point : arc->Positions())
    EXPECT_LT(DistanceToPath(point, flight), 0.03f) << "arc point at z " << point.z;
}

}  // namespace
}  // namespace swish::testing
